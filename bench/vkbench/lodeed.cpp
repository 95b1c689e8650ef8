// The founding-document deed verbs of vkbench: runs one chapter writer on the
// named children of a founding document's company-form element and prints its
// RTF lines, or writes them as a document between the header and the closing.
// See README.md.

#include "VkBench.h"

#include "founding/rtf/Uvk4LORTFChapters.h"
#include "founding/rtf/Uvk4LORTFDeed.h"
#include "founding/rtf/Uvk4LORTFGovernance.h"

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include "rtf/RtfNeighbours.h"
#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFCommon.h"

#include "framework/model/Uvk4Document.h"

#include <QElapsedTimer>
#include <QMap>

#include <functional>
#include <memory>

using namespace Uvk4LOXML;
using namespace Uvk4LORTF;
using namespace vkbench;

namespace {

// What a writer is run on: the document's form and the handlers of the named
// children of its company-form element (null where a name is missing).
struct TChapterArgs
{
    // Needed by the writers that serve several company forms and choose their text or function by
    // it; CmdChapter sets it from the loaded root.
    TLOType Form = tlotUnknown;
    // Runs parallel to Names: position i holds the handler for the i-th name, or null, so a
    // missing element does not shift the ones after it.
    QList<TvkNodeHandler *> Handlers;
    QStringList Names;

    // Gives the handler at a position as the type a writer expects. A position past the end, a
    // null entry and a handler of another type all give null, so a table entry can ask for an
    // element the user did not name. With one name given, At(1) is null because 1 < 1 is false.
    template <class T>
    T *At(int Index) const
    {
        return Index < Handlers.size() ? dynamic_cast<T *>(Handlers.at(Index)) : nullptr;
    }
};

using TWriter = std::function<void(const TChapterArgs &, QStringList &)>;

// Maps the writer name typed on the command line to a call with one common signature. Each lambda
// fixes which position goes to which parameter, and so the order in which the elements must be
// named. Entries that ignore their first argument need no elements at all. The table is built on
// the first call and kept, so references and iterators into it stay valid between calls.
const QMap<QString, TWriter> &Writers()
{
    static const QMap<QString, TWriter> writers = {
        {"AddRtfGeneralData", [](const TChapterArgs &A, QStringList &L) { AddRtfGeneralData(A.At<TÁltalánosAdatok>(0), L); }},
        {"AddRtfGeneralDataEc", [](const TChapterArgs &A, QStringList &L) { AddRtfGeneralDataEc(A.At<TÁltalánosAdatok>(0), L); }},
        {"AddRtfGeneralDataOffice",
         [](const TChapterArgs &A, QStringList &L) { AddRtfGeneralDataOffice(A.At<TVHIÁltalánosAdatok>(0), L); }},
        {"AddRtfActivities", [](const TChapterArgs &A, QStringList &L) { AddRtfActivities(A.At<TTevékenységiKörök>(0), L); }},
        {"AddRtfMainActivity", [](const TChapterArgs &A, QStringList &L) { AddRtfMainActivity(A.At<TTevékenység>(0), L); }},
        {"AddRtfMembersBt",
         [](const TChapterArgs &A, QStringList &L) {
             // The member word follows from the list's name unless given after it.
             QString word = A.Names.value(1);
             // The second name serves as plain text here. With "Kültagok" alone the word becomes
             // "kül", with any other single name "bel", and with "Kültagok bel" the given "bel"
             // wins. CmdChapter looks that second name up as an element too, but its handler is
             // not read by this entry.
             if (word.isEmpty())
                 word = A.Names.value(0) == QStringLiteral(u"Kültagok") ? QStringLiteral(u"kül") : QStringLiteral(u"bel");
             AddRtfMembersBt(A.At<TBTTagok>(0), L, word);
         }},
        {"AddRtfMembersKft", [](const TChapterArgs &A, QStringList &L) { AddRtfMembersKft(A.At<TKFTTagok>(0), L); }},
        {"AddRtfFounderEKft", [](const TChapterArgs &A, QStringList &L) { AddRtfFounderEKft(A.At<TEKFTTag>(0), L); }},
        {"AddRtfShareholdersZrt", [](const TChapterArgs &A, QStringList &L) { AddRtfShareholdersZrt(A.At<TZRTTagok>(0), L); }},
        {"AddRtfShareholderEZrt", [](const TChapterArgs &A, QStringList &L) { AddRtfShareholderEZrt(A.At<TEZRTTag>(0), L); }},
        {"AddRtfMembersKkt", [](const TChapterArgs &A, QStringList &L) { AddRtfMembersKkt(A.At<TKKTTagok>(0), L); }},
        {"AddRtfMemberEc", [](const TChapterArgs &A, QStringList &L) { AddRtfMemberEc(A.At<TECTag>(0), L); }},
        {"AddRtfMembersVhi", [](const TChapterArgs &A, QStringList &L) { AddRtfMembersVhi(A.At<TVHITagok>(0), L); }},
        {"AddRtfFounderEVhi", [](const TChapterArgs &A, QStringList &L) { AddRtfFounderEVhi(A.At<TEVHITag>(0), L); }},
        {"AddRtfDuration",
         [](const TChapterArgs &A, QStringList &L) { AddRtfDuration(A.At<TMűködésIdőtartama>(0), A.Form, L); }},
        {"AddRtfDurationOffice", [](const TChapterArgs &, QStringList &L) { AddRtfDurationOffice(L); }},
        {"AddRtfContributionsKft", [](const TChapterArgs &A, QStringList &L) { AddRtfContributionsKft(A.At<TKFTTagok>(0), L); }},
        {"AddRtfContributionsVhi", [](const TChapterArgs &A, QStringList &L) { AddRtfContributionsVhi(A.At<TVHITagok>(0), L); }},
        {"AddRtfContributionsEKft", [](const TChapterArgs &A, QStringList &L) { AddRtfContributionsEKft(A.At<TEKFTTag>(0), L); }},
        {"AddRtfContributionsEVhi", [](const TChapterArgs &A, QStringList &L) { AddRtfContributionsEVhi(A.At<TEVHITag>(0), L); }},
        {"AddRtfAssetsBtKkt", [](const TChapterArgs &A, QStringList &L) { AddRtfAssetsBtKkt(A.At<TVagyon>(0), L); }},
        {"AddRtfCapitalKft", [](const TChapterArgs &A, QStringList &L) { AddRtfCapitalKft(A.At<TTörzsTőke>(0), L); }},
        {"AddRtfCapitalEKft", [](const TChapterArgs &A, QStringList &L) { AddRtfCapitalEKft(A.At<TTörzsTőke>(0), L); }},
        {"AddRtfCapitalVhi", [](const TChapterArgs &A, QStringList &L) { AddRtfCapitalVhi(A.At<TTörzsTőke>(0), L); }},
        {"AddRtfCapitalEVhi", [](const TChapterArgs &A, QStringList &L) { AddRtfCapitalEVhi(A.At<TTörzsTőke>(0), L); }},
        {"AddRtfCapitalEc", [](const TChapterArgs &A, QStringList &L) { AddRtfCapitalEc(A.At<TECTőke>(0), L); }},
        {"AddRtfSharesZrt", [](const TChapterArgs &A, QStringList &L) { AddRtfSharesZrt(A.At<TRészvény>(0), L); }},
        {"AddRtfSharesEZrt", [](const TChapterArgs &A, QStringList &L) { AddRtfSharesEZrt(A.At<TEZRTRészvény>(0), L); }},
        {"AddRtfBusinessShare",
         [](const TChapterArgs &A, QStringList &L) {
             // The type of the first element picks the overload: a TVHITagok list goes to the
             // office version. Anything else is tried as TKFTTagok, and a missing or different
             // element is passed on as null.
             if (auto *office = A.At<TVHITagok>(0))
                 AddRtfBusinessShare(office, A.At<TKözösÜzletrész>(1), L);
             else
                 AddRtfBusinessShare(A.At<TKFTTagok>(0), A.At<TKözösÜzletrész>(1), L);
         }},
        {"AddRtfBusinessShareOneMember", [](const TChapterArgs &A, QStringList &L) { AddRtfBusinessShareOneMember(A.Form, L); }},
        {"AddRtfShareTransfer",
         [](const TChapterArgs &A, QStringList &L) { AddRtfShareTransfer(A.At<TÜzletrészÁtruházás>(0), A.Form, L); }},
        {"AddRtfStockTransfer", [](const TChapterArgs &A, QStringList &L) { AddRtfStockTransfer(A.At<TRészvényÁtruházás>(0), L); }},
        {"AddRtfOfficeOperationOneMember", [](const TChapterArgs &, QStringList &L) { AddRtfOfficeOperationOneMember(L); }},
        {"AddRtfSupplementaryPaymentBt",
         [](const TChapterArgs &A, QStringList &L) { AddRtfSupplementaryPaymentBt(A.At<TPótbefizetés>(0), L); }},
        {"AddRtfSupplementaryPaymentKkt",
         [](const TChapterArgs &A, QStringList &L) { AddRtfSupplementaryPaymentKkt(A.At<TPótbefizetés>(0), L); }},
        {"AddRtfSupplementaryPaymentKft",
         [](const TChapterArgs &A, QStringList &L) { AddRtfSupplementaryPaymentKft(A.At<TPótbefizetés>(0), L); }},
        {"AddRtfSupplementaryPaymentVhi",
         [](const TChapterArgs &A, QStringList &L) { AddRtfSupplementaryPaymentVhi(A.At<TPótbefizetés>(0), L); }},
        {"AddRtfSupplementaryPaymentZrt",
         [](const TChapterArgs &A, QStringList &L) { AddRtfSupplementaryPaymentZrt(A.At<TPótbefizetés>(0), L); }},
        {"AddRtfSupplementaryPaymentEKft", [](const TChapterArgs &, QStringList &L) { AddRtfSupplementaryPaymentEKft(L); }},
        {"AddRtfSupplementaryPaymentEZrt", [](const TChapterArgs &, QStringList &L) { AddRtfSupplementaryPaymentEZrt(L); }},
        {"AddRtfSupplementaryPaymentEc", [](const TChapterArgs &, QStringList &L) { AddRtfSupplementaryPaymentEc(L); }},
        {"AddRtfSupplementaryPaymentEVhi", [](const TChapterArgs &, QStringList &L) { AddRtfSupplementaryPaymentEVhi(L); }},
        {"AddRtfProfitDistributionBt",
         [](const TChapterArgs &A, QStringList &L) { AddRtfProfitDistributionBt(A.At<TBTTagok>(0), A.At<TBTTagok>(1), L); }},
        {"AddRtfProfitDistributionKkt",
         [](const TChapterArgs &A, QStringList &L) { AddRtfProfitDistributionKkt(A.At<TKKTTagok>(0), L); }},
        {"AddRtfProfitDistributionKft",
         [](const TChapterArgs &A, QStringList &L) {
             // The members come first and the profit element second. Named the other way round,
             // the casts to the expected types do not match and the writer gets null instead of
             // the elements.
             AddRtfProfitDistributionKft(A.At<TKFTTagok>(0), A.At<TNyereségFelosztás>(1), L);
         }},
        {"AddRtfProfitDistributionVhi",
         [](const TChapterArgs &A, QStringList &L) {
             AddRtfProfitDistributionVhi(A.At<TVHITagok>(0), A.At<TNyereségFelosztás>(1), L);
         }},
        {"AddRtfProfitDistributionZrt",
         [](const TChapterArgs &A, QStringList &L) {
             AddRtfProfitDistributionZrt(A.At<TZRTTagok>(0), A.At<TNyereségFelosztás>(1), L);
         }},
        {"AddRtfProfitDistributionEKft",
         [](const TChapterArgs &A, QStringList &L) { AddRtfProfitDistributionEKft(A.At<TEgyszemélyesNyereségFelosztás>(0), L); }},
        {"AddRtfProfitDistributionEZrt",
         [](const TChapterArgs &A, QStringList &L) { AddRtfProfitDistributionEZrt(A.At<TEgyszemélyesNyereségFelosztás>(0), L); }},
        {"AddRtfProfitDistributionEVhi",
         [](const TChapterArgs &A, QStringList &L) { AddRtfProfitDistributionEVhi(A.At<TEgyszemélyesNyereségFelosztás>(0), L); }},
        {"AddRtfProfitDistributionEc",
         [](const TChapterArgs &A, QStringList &L) { AddRtfProfitDistributionEc(A.At<TECNyereségFelosztás>(0), L); }},
        {"AddRtfContributionsBt",
         [](const TChapterArgs &A, QStringList &L) { AddRtfContributionsBt(A.At<TBTTagok>(0), A.At<TBTTagok>(1), L); }},
        {"AddRtfContributionsKkt", [](const TChapterArgs &A, QStringList &L) { AddRtfContributionsKkt(A.At<TKKTTagok>(0), L); }},
        {"AddRtfContributionsZrt", [](const TChapterArgs &A, QStringList &L) { AddRtfContributionsZrt(A.At<TZRTTagok>(0), L); }},
        {"AddRtfCapitalZrt", [](const TChapterArgs &A, QStringList &L) { AddRtfCapitalZrt(A.At<TAlapTőke>(0), L); }},
        {"AddRtfCapitalEZrt", [](const TChapterArgs &A, QStringList &L) { AddRtfCapitalEZrt(A.At<TEZRTAlapTőke>(0), L); }},
        {"AddRtfSupremeBodyBt",
         [](const TChapterArgs &A, QStringList &L) {
             // The first two positions have the same type, so swapping the two member lists is not
             // caught by the cast: the writer would take each list for the other. The order on the
             // command line has to follow the writer's parameters.
             AddRtfSupremeBodyBt(A.At<TBTTagok>(0), A.At<TBTTagok>(1), A.At<TTagokGyűlése>(2), L);
         }},
        {"AddRtfSupremeBodyKkt",
         [](const TChapterArgs &A, QStringList &L) { AddRtfSupremeBodyKkt(A.At<TKKTTagok>(0), A.At<TTagokGyűlése>(1), L); }},
        {"AddRtfSupremeBodyKft",
         [](const TChapterArgs &A, QStringList &L) { AddRtfSupremeBodyKft(A.At<TKFTTagok>(0), A.At<TTaggyűlés>(1), L); }},
        {"AddRtfSupremeBodyVhi",
         [](const TChapterArgs &A, QStringList &L) { AddRtfSupremeBodyVhi(A.At<TVHITagok>(0), A.At<TVHITaggyűlés>(1), L); }},
        {"AddRtfSupremeBodyZrt", [](const TChapterArgs &A, QStringList &L) { AddRtfSupremeBodyZrt(A.At<TKözgyűlés>(0), L); }},
        {"AddRtfManagementBt",
         [](const TChapterArgs &A, QStringList &L) {
             // As with the supreme body of a Bt, the order of the two equal-typed lists matters
             // and a swap goes unnoticed; the third position is the mandate element.
             AddRtfManagementBt(A.At<TBTTagok>(0), A.At<TBTTagok>(1), A.At<TMegbízatás>(2), L);
         }},
        {"AddRtfManagementKkt",
         [](const TChapterArgs &A, QStringList &L) { AddRtfManagementKkt(A.At<TKKTTagok>(0), A.At<TMegbízatás>(1), L); }},
        {"AddRtfManagementKft", [](const TChapterArgs &A, QStringList &L) { AddRtfManagementKft(A.At<TKFTÜgyvezetés>(0), L); }},
        {"AddRtfManagementEKft", [](const TChapterArgs &A, QStringList &L) { AddRtfManagementEKft(A.At<TKFTÜgyvezetés>(0), L); }},
        {"AddRtfManagementZrt", [](const TChapterArgs &A, QStringList &L) { AddRtfManagementZrt(A.At<TZRTÜgyvezetés>(0), L); }},
        {"AddRtfManagementEZrt", [](const TChapterArgs &A, QStringList &L) { AddRtfManagementEZrt(A.At<TZRTÜgyvezetés>(0), L); }},
        {"AddRtfManagementEc", [](const TChapterArgs &A, QStringList &L) { AddRtfManagementEc(A.At<TECÜgyvezetés>(0), L); }},
        {"AddRtfManagementVhi", [](const TChapterArgs &A, QStringList &L) { AddRtfManagementVhi(A.At<TVHIÜgyvezetés>(0), L); }},
        {"AddRtfManagementEVhi", [](const TChapterArgs &A, QStringList &L) { AddRtfManagementEVhi(A.At<TeVHIÜgyvezetés>(0), L); }},
        {"AddRtfProcurators",
         [](const TChapterArgs &A, QStringList &L) {
             // Chooses the phrase naming the organisation. The sole proprietor's form is tested by
             // equality, then the comparison by >= takes in both office forms, which depends on
             // the one-member office standing after the other in the enum. The remaining forms get
             // the phrase for a company. A new enumerator placed after the offices would be worded
             // as an office too.
             AddRtfProcurators(A.At<TCégvezetők>(0), L, A.Form == tlotEgyéniCégAlapítóOkirat ? QStringLiteral(u"Az egyéni cégnél")
                                                         : A.Form >= tlotVégrehajtóiIrodaAlapítóOkirat
                                                             ? QStringLiteral(u"A végrehajtói irodánál")
                                                             : QStringLiteral(u"A társaságnál"));
         }},
        {"AddRtfProcuratorsWithGeneralRight",
         [](const TChapterArgs &A, QStringList &L) {
             AddRtfProcuratorsWithGeneralRight(A.At<TCégvezetőkKépviseletiJogMegadható>(0), L);
         }},
        {"AddRtfJointRepresentation",
         [](const TChapterArgs &A, QStringList &L) {
             // A Bt and the office with several members have writers of their own. The one-member
             // office is not listed and so takes the general writer, unlike in the supervisory
             // board entry below, where both offices share one.
             if (A.Form == tlotBtTársaságiSzerződés)
                 AddRtfJointRepresentationBt(A.At<TKépviselet>(0), L);
             else if (A.Form == tlotVégrehajtóiIrodaAlapítóOkirat)
                 AddRtfJointRepresentationVhi(A.At<TKépviselet>(0), L);
             else
                 AddRtfJointRepresentation(A.At<TKépviselet>(0), L);
         }},
        {"AddRtfSupervisoryBoard",
         [](const TChapterArgs &A, QStringList &L) {
             // Seven forms are named and the two offices share a writer. The default takes every
             // other value of Form and uses the Zrt text, so a newly added form would silently get
             // that text until it has a case here.
             switch (A.Form) {
             case tlotBtTársaságiSzerződés: AddRtfSupervisoryBoardBt(A.At<TFelügyelőBizottság>(0), L); break;
             case tlotKftTársaságiSzerződés: AddRtfSupervisoryBoardKft(A.At<TFelügyelőBizottság>(0), L); break;
             case tlotEgyszemélyesKftAlapítóOkirat: AddRtfSupervisoryBoardEKft(A.At<TFelügyelőBizottság>(0), L); break;
             case tlotKKTTársaságiSzerződés: AddRtfSupervisoryBoardKkt(A.At<TFelügyelőBizottság>(0), L); break;
             case tlotEgyéniCégAlapítóOkirat: AddRtfSupervisoryBoardEc(A.At<TFelügyelőBizottság>(0), L); break;
             case tlotVégrehajtóiIrodaAlapítóOkirat:
             case tlotEszVégrehajtóiIrodaAlapítóOkirat: AddRtfSupervisoryBoardVhi(A.At<TFelügyelőBizottság>(0), L); break;
             // Both kinds of Zrt come through here, as neither has a case of its own.
             default: AddRtfSupervisoryBoardZrt(A.At<TFelügyelőBizottság>(0), L); break;
             }
         }},
        {"AddRtfAuditor", [](const TChapterArgs &A, QStringList &L) { AddRtfAuditorOf(A.At<TKönyvvizsgáló>(0), A.Form, L); }},
        {"AddRtfClosingProvisions",
         [](const TChapterArgs &A, QStringList &L) { AddRtfClosingProvisions(A.At<TKözleményHelye>(0), A.Form, L); }},
    };
    return writers;
}

// Runs a single writer by itself: the arguments are sorted out, the named elements are turned into
// handlers, the writer fills a list of lines, and these are printed. With --rtf the same lines are
// also wrapped into a complete file.
int CmdChapter(const QStringList &Args)
{
    QStringList args = Args;
    QString rtfOut;
    // The option may stand anywhere after the verb. It is taken out together with its value, so
    // the positions that follow count as if it had not been there: "AddRtfDuration --rtf o.rtf
    // f.xml X" becomes "AddRtfDuration f.xml X".
    if (const qsizetype at = args.indexOf(QStringLiteral("--rtf")); at >= 0) {
        // An option at the very end has no file name after it; without this check the next line
        // would read past the list.
        if (at + 1 >= args.size())
            return Usage();
        rtfOut = args.at(at + 1);
        args.remove(at, 2);
    }
    if (args.size() < 2)
        return Usage();
    // Looked up before the document is loaded, so a wrong writer name is reported without reading
    // the file. Writers() returns a reference to one static map, which is what makes comparing
    // this iterator with a later end() valid.
    const auto writer = Writers().find(args.at(0));
    if (writer == Writers().end())
        return Fail(QStringLiteral("unknown writer: %1").arg(args.at(0)));

    std::unique_ptr<TvkDocument> document;
    try {
        document = LoadLODocument(args.at(1));
    } catch (const std::exception &e) {
        return Refused(vk::exceptionText(e));
    }
    TLétesítőOkirat *root = LODocumentRoot(*document);
    // The names are searched under the company-form element, so without a root or a form there is
    // nothing to run on. The order of the two tests keeps a null root from being used.
    if (!root || !root->CompanyForm())
        return Refused(QStringLiteral("no company form"));

    TChapterArgs chapter;
    chapter.Form = root->GetLOType();
    // Drops the writer and the file. The list is empty when no element is named, and each At call
    // then gives null.
    chapter.Names = args.mid(2);
    const vk::xml::Node form = root->CompanyForm()->GetXMLNode();
    for (const QString &name : chapter.Names) {
        const vk::xml::Node node = form.findChild(name);
        // A null is appended for a name that is not found. If A is missing in "A B", the list is
        // null and B's handler, and At(1) still finds B.
        chapter.Handlers.append(node.isNull() ? nullptr : document->GetHandler(node));
    }

    // Put in place before the writer runs, as in the other RTF verbs of this file.
    SetRtfFrameworkServices(&FrameworkRtfServices());
    QStringList lines;
    (*writer)(chapter, lines);
    // The writer's own lines are printed whether or not a file is asked for, and before the file
    // is tried, so they are seen even if writing it fails.
    for (const QString &line : lines)
        Out(line);
    if (rtfOut.isEmpty())
        return 0;

    // A writer's lines are just a fragment, so the file needs the header before them and the
    // closing after them. Neither of the two is part of the printed output.
    QStringList file;
    AddRtfHeader(file);
    file += lines;
    AddRtfClosing(file);
    try {
        WriteRtfFile(rtfOut, file.join(QStringLiteral("\r\n")));
    } catch (const std::exception &e) {
        return Fail(vk::exceptionText(e));
    }
    return 0;
}

// The whole deed of a founding document, written without a dialog.
int CmdDeed(const QStringList &Args)
{
    if (Args.size() != 2)
        return Usage();
    std::unique_ptr<TvkDocument> document;
    try {
        document = LoadLODocument(Args.at(0));
    } catch (const std::exception &e) {
        return Refused(vk::exceptionText(e));
    }
    TLétesítőOkirat *root = LODocumentRoot(*document);
    SetRtfFrameworkServices(&FrameworkRtfServices());
    // Started after loading, so ms covers building and writing the deed but not reading the
    // document; lo-open, by contrast, counts the loading.
    QElapsedTimer timer;
    timer.start();
    const QStringList lines = BuildLODeed(root);
    // An empty list is how an unknown company form shows itself. The verb then returns 1 before
    // the write, so no output file is made.
    if (lines.isEmpty()) {
        Out(QStringLiteral("no deed: unknown company form"));
        return 1;
    }
    try {
        WriteRtfFile(Args.at(1), lines.join(QStringLiteral("\r\n")));
    } catch (const std::exception &e) {
        return Fail(vk::exceptionText(e));
    }
    // Taken before the chapters are counted, so the count does not add to the measured time.
    const qint64 ms = timer.elapsed();
    int chapters = 0;
    // A chapter is recognised by its title line, so the count depends on the prefix standing at
    // the very start of a line. A title in the middle of a line would not be counted, and several
    // in one line would count at most once.
    for (const QString &line : lines)
        chapters += line.startsWith(RtfTitlePrefix) ? 1 : 0;
    Out(QStringLiteral("chapters: %1").arg(chapters));
    Out(QStringLiteral("ms: %1").arg(ms));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

} // namespace

VKBENCH_VERB("lo-deed", "lo-deed FILE OUT  the founding document's whole RTF deed, without a dialog", CmdDeed);

VKBENCH_VERB("lo-chapter",
             "lo-chapter WRITER FILE [ELEMENT...] [--rtf OUT]  a deed chapter writer's RTF lines on the named children "
             "of the form element",
             CmdChapter);
