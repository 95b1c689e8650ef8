// The court-form verbs of vkbench: builds empty requests, opens, binds and
// validates request files, writes clean copies, and generates large requests
// for measurements. See README.md.

#include "VkBench.h"

#include "courtform/model/Uvk4XMLRequests.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"

#include "platform/xml/Dom.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

using namespace Uvk4XMLGenerator;
using namespace vkbench;

namespace {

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
    vk::xml::DocumentPtr clean;
    if (!ExportCleanCourtForm(Document, clean))
        return QStringLiteral("the clean copy failed");
    return clean->saveToFile(FileName);
}

// A loaded and bound request, or the reason it was refused.
struct TOpened
{
    std::unique_ptr<TvkDocument> Document;
    QString Error;
};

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
    TOpened opened = Open(Args.at(0));
    if (!opened.Document)
        return Refused(opened.Error);
    const QString error = WriteClean(*opened.Document, Args.at(1));
    return error.isEmpty() ? 0 : Fail(error);
}

// Every element and attribute in a warning or error state, with its hint.
void ListProblems(TvkDocument &Document, const vk::xml::Node &Element, const QString &Path)
{
    const QString path = Path + QLatin1Char('/') + Element.localName();
    const auto report = [](const QString &Where, TvkNodeHandler *Handler) {
        const TvkState state = Handler->GetState();
        if (state == vksWarning || state == vksError)
            Out(QStringLiteral("%1 %2 %3")
                    .arg(QLatin1String(StateName(state)), Where, OneLine(Handler->GetStateString())));
    };
    if (TvkNodeHandler *handler = Document.GetHandler(Element))
        report(path, handler);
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
    ListProblems(*opened.Document, opened.Document->GetXMLDocument()->documentElement(), QString());
    return 0;
}

// --- generate ---------------------------------------------------------------------

// Plausible texts for the leaves of generated entries, by element name.
struct TSample
{
    const char16_t *Element;
    const char16_t *Text;
};
constexpr TSample CSamples[] = {
    {u"Irsz", u"1011"},           {u"Hely", u"Budapest"},      {u"Terület", u"Fő"},
    {u"Jelleg", u"utca"},         {u"Hsz", u"1"},              {u"Pénznem", u"HUF"},
    {u"Összeg", u"3000000"},      {u"Darab", u"10"},           {u"Névérték", u"100000"},
    {u"TEÁOR25", u"6210"},        {u"Nyelv", u"angol"},        {u"SzavazatiJogMértéke", u"10"},
    {u"MérlegfordulónapHónap", u"12"}, {u"MérlegfordulónapNap", u"31"},
};

QString SampleFor(const QString &Element, int Number)
{
    for (const TSample &sample : CSamples)
        if (Element == QString::fromUtf16(sample.Element))
            return QString::fromUtf16(sample.Text);
    static const QRegularExpression date(QStringLiteral("(Időpontja|Dátuma|Ideje|Kelte|Kezdete|Vége|SzületésiIdő)$"));
    if (date.match(Element).hasMatch())
        return QStringLiteral("2020-01-%1").arg(1 + Number % 28, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Teszt %1 %2").arg(Element).arg(Number);
}

// Parts left empty in generated entries: organisations (an entry holds a
// person or nothing), agents and representatives, foreign data and the
// identifiers whose check digits a sample text would not pass.
constexpr const char16_t *CLeftEmpty[] = {
    u"Cégmutató", u"KézbesítésiMegbízott", u"KiskorúKépviselője", u"KülföldiLakóhely", u"Ország",
    u"KülföldiAdóazonosítóJel", u"NincsAdóazonosítóJel", u"AdóazonosítóJel", u"EUID", u"NincsEUID",
    u"Cégjegyzékszám", u"KülföldiNyilvántartásiSzám", u"KülföldiNyilvántartóHatóságNeve", u"Zálogjogosult",
    u"TőkeegyesítőJogutódlásTípus", u"Kerület", u"Épület", u"Lépcsőház", u"Szint", u"Ajtó", u"E-mail",
};

bool LeftEmpty(const QString &Element)
{
    for (const char16_t *name : CLeftEmpty)
        if (Element == QString::fromUtf16(name))
            return true;
    return false;
}

// Fills the text leaves below Element with samples.
void FillLeaves(TvkDocument &Document, const vk::xml::Node &Element, int Number)
{
    for (vk::xml::Node child = Element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement() || LeftEmpty(child.localName()))
            continue;
        TvkNodeHandler *handler = Document.GetHandler(child);
        if (!handler)
            continue;
        if (child.hasChildren() && !child.isTextElement())
            FillLeaves(Document, child, Number);
        else if (handler->GetDefaultValue().isEmpty())
            handler->SetXMLNodeText(SampleFor(child.localName(), Number));
    }
}

QList<TRovat *> RepeatableRovats(TCégbejegyzésiKérelem *Request)
{
    QList<TRovat *> rovats;
    for (TRovat *rovat : Request->ÁltalánosAdatok->GetRovatok())
        if (rovat->GetAlrovatClass())
            rovats << rovat;
    for (TRovat *rovat : Request->CégformátólFüggőAdatok->GetRovatok())
        rovats << rovat;
    return rovats;
}

int CmdGenerate(const QStringList &Args)
{
    const auto form = ParseForm(Args.value(0));
    bool ok = false;
    const int count = Args.value(1).toInt(&ok);
    if (!form || !ok || count < 0 || Args.size() != 3)
        return Usage();
    std::unique_ptr<TvkDocument> document(NewCourtFormRequest(dtRegistration, *form));
    auto *request = dynamic_cast<TCégbejegyzésiKérelem *>(
        document->GetHandler(document->GetXMLDocument()->documentElement().firstChild()));
    const QList<TRovat *> rovats = RepeatableRovats(request);
    for (int made = 0; made < count && !rovats.isEmpty(); ++made) {
        TRovat *rovat = rovats.at(made % rovats.size());
        // The first round fills the entry every rovat starts with.
        if (made >= rovats.size())
            rovat->ContinueLastAlrovat();
        FillLeaves(*document, rovat->GetAlrovatok().last()->GetXMLNode(), made);
    }
    const QString error = WriteClean(*document, Args.at(2));
    return error.isEmpty() ? 0 : Fail(error);
}

} // namespace

VKBENCH_VERB("new", "new FORM KIND OUT  an empty request's clean copy (FORM 0..22; KIND registration | change | reservation)", CmdNew);
VKBENCH_VERB("open", "open FILE  load, bind and validate a request", CmdOpen);
VKBENCH_VERB("clean", "clean FILE OUT  a request's clean copy", CmdClean);
VKBENCH_VERB("problems", "problems FILE  every element in a warning or error state", CmdProblems);
VKBENCH_VERB("generate", "generate FORM N OUT  a registration with about N filled entries", CmdGenerate);
