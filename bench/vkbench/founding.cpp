// The founding-document verbs of vkbench: builds empty documents of the nine
// company forms, opens, binds and validates founding-document files, writes
// clean copies, and generates large documents for measurements. See README.md.

#include "VkBench.h"

#include "founding/model/ULOSamples.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include "framework/model/Uvk4Document.h"

#include "platform/xml/Dom.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

using namespace Uvk4LOXML;
using namespace vkbench;

namespace {

// When loading throws, Document stays null and Error holds the exception's text. Callers test
// Document rather than Error, so a refusal is noticed even if the text is empty.
struct TOpened
{
    std::unique_ptr<TvkDocument> Document;
    QString Error;
};

TOpened Open(const QString &FileName)
{
    TOpened opened;
    try {
        opened.Document = LoadLODocument(FileName);
    } catch (const std::exception &e) {
        opened.Error = vk::exceptionText(e);
    }
    return opened;
}

// Returns an empty string on success and a message otherwise; the result of saveToFile is passed
// on under the same convention.
QString WriteClean(TvkDocument &Document, const QString &FileName)
{
    vk::xml::DocumentPtr clean;
    if (!ExportCleanLODocument(Document, clean))
        return QStringLiteral("the clean copy failed");
    return clean->saveToFile(FileName);
}

// Rejects text that is not a whole number, negative numbers and values above the last form. The
// upper limit is that enumerator itself, so a form added after it would be refused until the limit
// is moved. The range check is what makes the cast in NewDocument acceptable.
std::optional<int> ParseForm(const QString &Text)
{
    bool ok = false;
    const int form = Text.toInt(&ok);
    if (!ok || form < 0 || form > tlotEszVégrehajtóiIrodaAlapítóOkirat)
        return std::nullopt;
    return form;
}

// A new document of Form, or the program's message.
std::unique_ptr<TvkDocument> NewDocument(int Form, QString &Error)
{
    try {
        return NewLODocument(static_cast<TLOType>(Form));
    } catch (const std::exception &e) {
        Error = vk::exceptionText(e);
        return nullptr;
    }
}

int CmdNew(const QStringList &Args)
{
    // value(0) gives an empty string when the argument is missing, and ParseForm rejects that, so
    // the count can be checked afterwards.
    const auto form = ParseForm(Args.value(0));
    if (!form || Args.size() != 2)
        return Usage();
    QString error;
    std::unique_ptr<TvkDocument> document = NewDocument(*form, error);
    if (!document)
        return Fail(error);
    error = WriteClean(*document, Args.at(1));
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
    TLétesítőOkirat *root = LODocumentRoot(*opened.Document);
    // Asked inside the measured span, so the time covers the state as well as loading and binding.
    // The clock is read before the first line is printed.
    const TvkState state = root->GetState();
    const qint64 ms = timer.elapsed();
    Out(QStringLiteral("state: %1").arg(QLatin1String(StateName(state))));
    Out(QStringLiteral("hint: %1").arg(OneLine(root->GetStateString())));
    Out(QStringLiteral("form: %1").arg(int(root->GetLOType())));
    Out(QStringLiteral("natural-persons: %1").arg(root->TermészetesSzemélyekNHList().size()));
    Out(QStringLiteral("firms: %1").arg(root->NemTermészetesSzemélyekNHList().size()));
    Out(QStringLiteral("handlers: %1").arg(opened.Document->HandlerCount()));
    Out(QStringLiteral("ms: %1").arg(ms));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

int CmdClean(const QStringList &Args)
{
    if (Args.size() != 2)
        return Usage();
    QElapsedTimer timer;
    timer.start();
    TOpened opened = Open(Args.at(0));
    if (!opened.Document)
        return Refused(opened.Error);
    // Still within the timing: the printed ms covers opening the file and writing the copy
    // together.
    const QString error = WriteClean(*opened.Document, Args.at(1));
    if (!error.isEmpty())
        return Fail(error);
    Out(QStringLiteral("ms: %1").arg(timer.elapsed()));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

// Walks the tree depth first and prints a parent before its children. The path is built from local
// names without positions, so two siblings of the same name show the same path.
void ListProblems(TvkDocument &Document, const vk::xml::Node &Element, const QString &Path)
{
    const QString path = Path + QLatin1Char('/') + Element.localName();
    // An element without a handler prints nothing itself, but its children are still visited
    // below.
    if (TvkNodeHandler *handler = Document.GetHandler(Element)) {
        const TvkState state = handler->GetState();
        if (state == vksWarning || state == vksError)
            Out(QStringLiteral("%1 %2 %3")
                    .arg(QLatin1String(StateName(state)), path, OneLine(handler->GetStateString())));
    }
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
    // The empty starting path makes the root appear as "/Name" and a child of it as "/Name/Child".
    ListProblems(*opened.Document, opened.Document->GetXMLDocument()->documentElement(), QString());
    return 0;
}

int CmdGenerate(const QStringList &Args)
{
    const auto form = ParseForm(Args.value(0));
    bool ok = false;
    // A missing argument reads as an empty string and leaves ok false. Zero is accepted.
    const int count = Args.value(1).toInt(&ok);
    if (!form || !ok || count < 0 || Args.size() != 3)
        return Usage();
    QString error;
    std::unique_ptr<TvkDocument> document = NewDocument(*form, error);
    if (!document)
        return Fail(error);
    // The samples go into the bound document, and the clean copy is exported from it afterwards.
    ULOSamples::FillSamples(*document, count);
    error = WriteClean(*document, Args.at(2));
    return error.isEmpty() ? 0 : Fail(error);
}

} // namespace

VKBENCH_VERB("lo-new", "lo-new FORM OUT  an empty founding document's clean copy (FORM 1..9, the TLOType)", CmdNew);
VKBENCH_VERB("lo-open", "lo-open FILE  load, bind and validate a founding document", CmdOpen);
VKBENCH_VERB("lo-clean", "lo-clean FILE OUT  a founding document's clean copy", CmdClean);
VKBENCH_VERB("lo-problems", "lo-problems FILE  every element in a warning or error state", CmdProblems);
VKBENCH_VERB("lo-generate", "lo-generate FORM N OUT  a founding document with about N filled list items", CmdGenerate);
