// The court-form verbs of vkbench: builds empty requests, opens, binds and
// validates request files, writes clean copies, and generates large requests
// for measurements. See README.md.

#include "VkBench.h"

#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4TEAORList.h"

#include "platform/xml/Dom.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <iterator>
#include <memory>
#include <optional>

using namespace Uvk4XMLGenerator;
using namespace vkbench;
using namespace URequestSamples;

namespace {

// The comparison is exact and case-sensitive: Change is refused, and so is a missing argument,
// which arrives as an empty string.
std::optional<TDocumentType> ParseKind(const QString &Text)
{
    if (Text == QLatin1String("registration"))
        return dtRegistration;
    if (Text == QLatin1String("change"))
        return dtChange;
    if (Text == QLatin1String("reservation"))
        return dtReservation;
    return std::nullopt;
}

// Form 0 is valid here, as a request whose company form is not chosen yet. CmdGenerate narrows
// this further for registrations and changes.
std::optional<TFirmTypeID> ParseForm(const QString &Text)
{
    bool ok = false;
    const int form = Text.toInt(&ok);
    if (!ok || form < 0 || form > MaxFirmTypeID)
        return std::nullopt;
    return static_cast<TFirmTypeID>(form);
}

// Writes the clean copy of Document to FileName; the message on failure.
QString WriteClean(TvkDocument &Document, const QString &FileName)
{
    // The pointer starts out null and is handed to the export to be filled, so it is dereferenced
    // only after the export reported success.
    vk::xml::DocumentPtr clean;
    if (!ExportCleanCourtForm(Document, clean))
        return QStringLiteral("the clean copy failed");
    return clean->saveToFile(FileName);
}

// A loaded and bound request, or the reason it was refused.
struct TOpened
{
    // A null Document means refused, and Error then holds the reason.
    std::unique_ptr<TvkDocument> Document;
    QString Error;
};

// Turns an exception from loading into a result the verbs can test. When the load throws, the
// assignment does not take place and Document stays null.
TOpened Open(const QString &FileName)
{
    TOpened opened;
    try {
        opened.Document = LoadCourtFormRequest(FileName);
    } catch (const std::exception &e) {
        opened.Error = vk::exceptionText(e);
    }
    return opened;
}

int CmdNew(const QStringList &Args)
{
    const auto form = ParseForm(Args.value(0));
    const auto kind = ParseKind(Args.value(1));
    if (!form || !kind || Args.size() != 3)
        return Usage();
    // The unique_ptr takes ownership of the new request, so it is freed on every path out of the
    // function.
    std::unique_ptr<TvkDocument> document(NewCourtFormRequest(*kind, *form));
    const QString error = WriteClean(*document, Args.at(2));
    return error.isEmpty() ? 0 : Fail(error);
}

int CmdOpen(const QStringList &Args)
{
    if (Args.size() != 1)
        return Usage();
    QElapsedTimer timer;
    timer.start();
    TOpened opened = Open(Args.at(0));
    if (!opened.Document)
        return Refused(opened.Error);
    TvkNodeHandler *root = opened.Document->GetDocumentElementHandler();
    const TvkState state = root->GetState();
    // Read before the hint is built, so the time covers loading, binding and the root's state but
    // not the composing of the message.
    const qint64 ms = timer.elapsed();
    const QString hint = OneLine(root->GetStateString());
    Out(QStringLiteral("state: %1").arg(QLatin1String(StateName(state))));
    Out(QStringLiteral("hint: %1").arg(hint));
    Out(QStringLiteral("handlers: %1").arg(opened.Document->HandlerCount()));
    Out(QStringLiteral("ms: %1").arg(ms));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

int CmdClean(const QStringList &Args)
{
    if (Args.size() != 2)
        return Usage();
    // Binding comes first: a refused file ends here, before the output path is touched.
    TOpened opened = Open(Args.at(0));
    if (!opened.Document)
        return Refused(opened.Error);
    const QString error = WriteClean(*opened.Document, Args.at(1));
    return error.isEmpty() ? 0 : Fail(error);
}

// Every element and attribute in a warning or error state, with its hint.
void ListProblems(TvkDocument &Document, const vk::xml::Node &Element, const QString &Path)
{
    // The path grows by one name per level: child B of root A gives /A/B, and its attribute c
    // gives /A/B/@c. There is no index, so siblings of the same name print the same path.
    const QString path = Path + QLatin1Char('/') + Element.localName();
    const auto report = [](const QString &Where, TvkNodeHandler *Handler) {
        const TvkState state = Handler->GetState();
        // Other states print nothing, so a document without problems gives empty output.
        if (state == vksWarning || state == vksError)
            Out(QStringLiteral("%1 %2 %3")
                    .arg(QLatin1String(StateName(state)), Where, OneLine(Handler->GetStateString())));
    };
    // A missing handler only means there is nothing to report for this element; its attributes and
    // children are still visited.
    if (TvkNodeHandler *handler = Document.GetHandler(Element))
        report(path, handler);
    // Attributes have handlers of their own and are listed after their element and before its
    // children.
    for (int i = 0; i < Element.attributeCount(); ++i)
        if (TvkNodeHandler *handler = Document.GetHandler(Element.attributeAt(i)))
            report(path + QStringLiteral("/@") + Element.attributeAt(i).localName(), handler);
    for (vk::xml::Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling())
        if (child.isElement())
            ListProblems(Document, child, path);
}

int CmdProblems(const QStringList &Args)
{
    if (Args.size() != 1)
        return Usage();
    TOpened opened = Open(Args.at(0));
    if (!opened.Document)
        return Refused(opened.Error);
    // Every place of the form is listed, also those made only when first asked for.
    MakeAllDeferredChildren(*opened.Document, opened.Document->GetXMLDocument()->documentElement());
    ListProblems(*opened.Document, opened.Document->GetXMLDocument()->documentElement(), QString());
    // Finding problems is not a failure: the exit code is 0 whenever the file could be opened.
    return 0;
}

int CmdGenerate(const QStringList &Arguments)
{
    // Works on a copy because the options are cut out of it. They may stand anywhere, and what
    // remains must be exactly FORM, N and OUT, so both options have to be removed before the
    // positions are read.
    QStringList Args = Arguments;
    // removeAll returns how many it removed, so one call both detects the switch and takes it
    // away.
    const bool allFields = Args.removeAll(QStringLiteral("--all-fields")) > 0;
    std::optional<TDocumentType> kind = dtRegistration;
    if (const qsizetype at = Args.indexOf(QStringLiteral("--kind")); at >= 0) {
        // Without the option the kind stays registration. An unknown or missing name leaves kind
        // empty, which leads to the usage below.
        kind = ParseKind(Args.value(at + 1));
        // Removes the option and its value, or the option alone when it is the last argument. From
        // --kind change 3 50 out.xml, three arguments are left: 3, 50 and out.xml.
        Args.remove(at, std::min<qsizetype>(2, Args.size() - at));
    }
    const auto form = ParseForm(Args.value(0));
    bool ok = false;
    const int count = Args.value(1).toInt(&ok);
    // A count of 0 is accepted; a negative one or text that is not a number is refused.
    if (!form || !kind || !ok || count < 0 || Args.size() != 3)
        return Usage();
    // A registration or change needs its company form (form 0: none chosen yet).
    if (*form == 0 && *kind != dtReservation)
        return Fail(QStringLiteral("FORM must be 1..22: a request without a company form is never valid"));
    std::unique_ptr<TvkDocument> document = GenerateRequest(*kind, *form, count, allFields);
    const QString error = WriteClean(*document, Args.at(2));
    return error.isEmpty() ? 0 : Fail(error);
}

} // namespace

// These names have no prefix, while the contract-template verbs start with ct-, so the two sets do
// not collide in the dispatcher.
VKBENCH_VERB("new", "new FORM KIND OUT  an empty request's clean copy (FORM 0..22; KIND registration | change | reservation)", CmdNew);
VKBENCH_VERB("open", "open FILE  load, bind and validate a request", CmdOpen);
VKBENCH_VERB("clean", "clean FILE OUT  a request's clean copy", CmdClean);
VKBENCH_VERB("problems", "problems FILE  every element in a warning or error state", CmdProblems);
VKBENCH_VERB("generate", "generate [--all-fields] [--kind KIND] FORM N OUT  a request (FORM 1..22; KIND registration by default) with about N entries, realistic or every field filled",
             CmdGenerate);
