// The contract-template verbs of vkbench: builds new templates of each company
// form, opens and binds template files, writes clean copies, and generates
// large templates for measurements. See README.md.

#include "VkBench.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Document.h"

#include "platform/xml/Dom.h"

#include <QElapsedTimer>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

using namespace Uvk4SZM;
using namespace vkbench;

namespace {

// Accepts a whole number between the first and the last form constant, ends included. A missing
// argument reaches it as an empty string, which toInt refuses, so callers may pass Args.value(0)
// before they check the argument count.
std::optional<TvkSZMType> ParseForm(const QString &Text)
{
    bool ok = false;
    const int form = Text.toInt(&ok);
    if (!ok || form < vkSZMKft || form > vkSZM1szZrt)
        return std::nullopt;
    return static_cast<TvkSZMType>(form);
}

// The form's word, not its number, is what the initialisation receives. The caller owns the
// returned document.
std::unique_ptr<TvkDocument> NewTemplate(TvkSZMType Form)
{
    auto document = std::make_unique<TvkDocument>(vk::xml::Document::create());
    InitContractTemplateDocument(document.get(), SZMFirmFormWord(Form));
    return document;
}

// Returns an empty string on success and the message otherwise; the verbs turn that into exit code
// 0 or Fail. The export goes into a second, fresh document, and that one is saved.
QString WriteClean(TvkDocument &Document, const QString &FileName)
{
    vk::xml::DocumentPtr clean = vk::xml::Document::create();
    if (!ExportCleanContractTemplate(Document, *clean))
        return QStringLiteral("the clean copy failed");
    return clean->saveToFile(FileName);
}

// Either Document and Root are set, or Document is null and Error tells why. Root is a plain
// pointer to a handler of Document, so it must not be used once Document is gone.
struct TOpened
{
    std::unique_ptr<TvkDocument> Document;
    TSzerződésminta *Root = nullptr;
    QString Error;
};

// Reports a parse failure and a binding failure the same way, through Error with a null Document,
// so callers test only Document.
TOpened Open(const QString &FileName)
{
    TOpened opened;
    vk::xml::ParseResult parsed = vk::xml::Document::load(FileName);
    if (!parsed) {
        opened.Error = parsed.error;
        return opened;
    }
    // As the window does: a saved template is always UTF-8.
    SetUTF8Encoding(*parsed.document);
    auto document = std::make_unique<TvkDocument>(parsed.document);
    document->SetFilename(FileName);
    // The document moves into the result only after the root handler was obtained. If binding
    // throws, the local pointer still owns the document and frees it on return, and the result
    // stays without one.
    try {
        opened.Root = GetContractTemplateRootHandler(document.get());
        opened.Document = std::move(document);
    } catch (const std::exception &e) {
        opened.Error = vk::exceptionText(e);
    }
    return opened;
}

int CmdNew(const QStringList &Args)
{
    // Args.value tolerates a missing argument, so parsing may come before the size check;
    // Args.at(1) is reached only with exactly two arguments.
    const auto form = ParseForm(Args.value(0));
    if (!form || Args.size() != 2)
        return Usage();
    std::unique_ptr<TvkDocument> document = NewTemplate(*form);
    const QString error = WriteClean(*document, Args.at(1));
    return error.isEmpty() ? 0 : Fail(error);
}

int CmdOpen(const QStringList &Args)
{
    if (Args.size() != 1)
        return Usage();
    // The clock covers loading, binding and the first state read. It is read before the hint is
    // built and before anything is printed, so neither counts.
    QElapsedTimer timer;
    timer.start();
    TOpened opened = Open(Args.at(0));
    if (!opened.Document)
        return Refused(opened.Error);
    const TvkState state = opened.Root->GetState();
    const qint64 ms = timer.elapsed();
    Out(QStringLiteral("state: %1").arg(QLatin1String(StateName(state))));
    Out(QStringLiteral("hint: %1").arg(OneLine(opened.Root->GetStateString())));
    Out(QStringLiteral("form: %1").arg(int(GetSZMType(*opened.Document->GetXMLDocument()))));
    Out(QStringLiteral("handlers: %1").arg(opened.Document->HandlerCount()));
    Out(QStringLiteral("ms: %1").arg(ms));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

int CmdClean(const QStringList &Args)
{
    if (Args.size() != 2)
        return Usage();
    // The file is fully bound before it is exported, so a file that cannot be bound is refused and
    // nothing is written to the output path.
    TOpened opened = Open(Args.at(0));
    if (!opened.Document)
        return Refused(opened.Error);
    const QString error = WriteClean(*opened.Document, Args.at(1));
    return error.isEmpty() ? 0 : Fail(error);
}

// --- generate ---------------------------------------------------------------------

struct TSample
{
    const char16_t *Element;
    const char16_t *Text;
};
// Fixed values for elements that need a particular kind of content. SampleFor compares whole local
// names, so a longer name that merely contains one of these does not match.
constexpr TSample CSamples[] = {
    {u"Irsz", u"1011"},   {u"Hely", u"Budapest"},  {u"Terület", u"Fő"},      {u"Jelleg", u"utca"},
    {u"Hsz", u"1"},       {u"Pénznem", u"HUF"},    {u"Összeg", u"3000000"},  {u"TEÁOR_08", u"6210"},
    {u"Ország", u"HU"},   {u"Százalék", u"10"},    {u"SzavazatSzám", u"10"}, {u"Arány", u"10"},
};

// Tries the fixed table first, then the date rule, then a numbered text. With number 5, Hely gives
// Budapest and an unlisted element X gives "Teszt X 5".
QString SampleFor(const QString &Element, int Number)
{
    for (const TSample &sample : CSamples)
        if (Element == QString::fromUtf16(sample.Element))
            return QString::fromUtf16(sample.Text);
    static const QRegularExpression date(QStringLiteral("(Idő|Ideje|Kezdete|Vége)$"));
    // The day runs from 01 to 28: number 30 gives 1 + 30 % 28 = 3, so 2020-01-03. MegbízásIdeje
    // ends like a date but is excepted and gets the numbered text.
    if (date.match(Element).hasMatch() && Element != QLatin1String("MegbízásIdeje"))
        return QStringLiteral("2020-01-%1").arg(1 + Number % 28, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Teszt %1 %2").arg(Element).arg(Number);
}

// Left empty: foreign residences and the identifiers of organisations, whose
// rules a sample text would break.
constexpr const char16_t *CLeftEmpty[] = {
    u"Cégjegyzékszám", u"NyilvántartásiSzám", u"KülföldiNyilvántartásiSzám", u"KülföldiNyilvántartóHatóságNeve",
    u"KülföldiLakóhely",
};

// Matches whole local names. FillLeaves skips a matching element together with everything below
// it.
bool LeftEmpty(const QString &Element)
{
    for (const char16_t *name : CLeftEmpty)
        if (Element == QString::fromUtf16(name))
            return true;
    return false;
}

// Fills what lies below Element, not Element itself. The same number goes to every leaf of one
// call, so the fields of an entry can be recognised as belonging together.
void FillLeaves(TvkDocument &Document, const vk::xml::Node &Element, int Number)
{
    for (vk::xml::Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement() || LeftEmpty(child.localName()))
            continue;
        // An element without a handler is passed over with its whole subtree, since text is set
        // only through handlers.
        TvkNodeHandler *handler = Document.GetHandler(child);
        if (!handler)
            continue;
        // Elements with child elements are descended into; a text element or an empty one counts
        // as a leaf and has its text replaced.
        if (child.hasChildren() && !child.isTextElement())
            FillLeaves(Document, child, Number);
        else
            handler->SetXMLNodeText(SampleFor(child.localName(), Number));
    }
}

// Every list and rovat of the tree, in document order.
void CollectRepeats(TvkDocument &Document, const vk::xml::Node &Element, QList<TvkNodeHandler *> &Repeats)
{
    TvkNodeHandler *handler = Document.GetHandler(Element);
    // A null handler needs no check of its own, because dynamic_cast of a null pointer gives null.
    // The node is added before its children are visited, which gives document order, and nested
    // lists are collected as well.
    if (dynamic_cast<TFelsorolásBase *>(handler) || dynamic_cast<TRovat *>(handler))
        Repeats << handler;
    for (vk::xml::Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement())
            CollectRepeats(Document, child, Repeats);
}

// Deals the work out in turn over the lists and rovats found in the new template. With 5 of them
// and a count of 12, rounds 0 to 4 fill what exists, 5 to 9 add one entry to each, and 10 and 11
// add one more to the first two.
int CmdGenerate(const QStringList &Args)
{
    const auto form = ParseForm(Args.value(0));
    bool ok = false;
    const int count = Args.value(1).toInt(&ok);
    if (!form || !ok || count < 0 || Args.size() != 3)
        return Usage();
    std::unique_ptr<TvkDocument> document = NewTemplate(*form);
    QList<TvkNodeHandler *> repeats;
    // Collected once, before any entry is added, so lists inside entries made later take no turn
    // of their own.
    CollectRepeats(*document, document->GetXMLDocument()->documentElement(), repeats);
    for (int made = 0; made < count && !repeats.isEmpty(); ++made) {
        TvkNodeHandler *repeat = repeats.at(made % repeats.size());
        // The first round fills the entries every list and rovat starts with.
        QList<TAlrovat *> entries;
        // In the first round a list may hold several entries or none, and all of them are filled
        // in one turn; this is why the count is only approximate.
        if (auto *list = dynamic_cast<TFelsorolásBase *>(repeat)) {
            if (made < repeats.size())
                entries = list->Alrovatok();
            else
                entries << list->AddAlrovat(list->AlrovatCount());
        } else if (auto *rovat = dynamic_cast<TRovat *>(repeat)) {
            // After the first round a new entry is made first, and last() then picks it. In the
            // first round last() takes the existing one, so the rovat must already have an entry.
            if (made >= repeats.size())
                rovat->ContinueLastAlrovat();
            entries << rovat->GetAlrovatok().last();
        }
        for (TAlrovat *entry : entries)
            FillLeaves(*document, entry->GetXMLNode(), made);
    }
    // The clean copy is written even if the template had nothing to repeat, in which case the loop
    // above ends at once.
    const QString error = WriteClean(*document, Args.at(2));
    return error.isEmpty() ? 0 : Fail(error);
}

} // namespace

// Each registration is a static object whose constructor records the verb, so no list of verbs has
// to be edited here. Its name is built from the line number, so two registrations must not share a
// line.
VKBENCH_VERB("ct-new", "ct-new FORM OUT  a new contract template's clean copy (FORM 1..7)", CmdNew);
VKBENCH_VERB("ct-open", "ct-open FILE  load and bind a contract template", CmdOpen);
VKBENCH_VERB("ct-clean", "ct-clean FILE OUT  a contract template's clean copy", CmdClean);
VKBENCH_VERB("ct-generate", "ct-generate FORM N OUT  a contract template with about N filled list entries", CmdGenerate);
