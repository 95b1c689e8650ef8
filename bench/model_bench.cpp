// Opening and validating a large handler-bound document: generates the XML text,
// parses it, binds a typed handler tree (sections with numbered entries), reads
// the root's state, takes and compares the modified-check baseline and frees it
// all. Prints the time of each phase and the peak memory; never fails on time.

#include "framework/model/Uvk4Document.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include "platform/xml/Dom.h"

#include <QElapsedTimer>
#include <QString>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// An entry: a mandatory name, an address and a date.
class TBenchAlrovat : public TAlrovat
{
public:
    // P is a cursor over the entry's child nodes: each create call moves it on, so the calls must
    // stand in the order in which GenerateXml writes the elements, first Név, then Cím, then Kelt.
    TBenchAlrovat(IvkXMLHandlerComponent *Parent, const QString &NodeName, int &Position)
        : TAlrovat(Parent, NodeName, Position)
    {
        int P = 0;
        Név = CreateAsMandatory(this, QStringLiteral("Név"), P, QString());
        Cím = Create(this, QStringLiteral("Cím"), P);
        Kelt = Create<TDátum>(this, QStringLiteral("Kelt"), P);
        // Runs last, because it takes the cursor's final position and looks for nodes that no
        // create call claimed.
        CheckNoUnexpectedNode(GetXMLNode(), P);
    }
    TvkParentedNodeHandler *Név, *Cím;
    TDátum *Kelt;
};

// The root: one section after the other.
class TBenchRoot : public TvkNodeHandler
{
public:
    // The base gets no parent because this is the document element's handler. Registering the node
    // first lets main reach this object through GetDocumentElementHandler.
    TBenchRoot(TvkDocument *Document, int Sections)
        : TvkNodeHandler(nullptr, Document->GetXMLDocument()->documentElement())
    {
        Document->RegisterNode(GetXMLNode(), this);
        int P = 0;
        // Sections are numbered from 1 and carry the heading Fejléc, matching the attributes
        // GenerateXml writes. AlrovatClassOf names the class a section uses for its entries.
        for (int i = 0; i < Sections; ++i)
            TvkParentedNodeHandler::Create<TRovat>(this, QStringLiteral("Rovat"), P, AlrovatClassOf<TBenchAlrovat>,
                                                   QString::number(i + 1), QStringLiteral("Fejléc"), false);
        CheckNoUnexpectedNode(GetXMLNode(), P);
    }
};

QString GenerateXml(int Sections, int Entries)
{
    QString xml;
    // Reserves about 120 characters for each entry to save repeated growth while appending; it is
    // an estimate and not a limit.
    xml.reserve(Sections * Entries * 120);
    xml += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Nyomtatvány>\n");
    for (int s = 0; s < Sections; ++s) {
        xml += QStringLiteral("  <Rovat rovat=\"%1\" fejléc=\"Fejléc\">\n").arg(s + 1);
        for (int e = 0; e < Entries; ++e) {
            // The four arg calls fill %1 to %4 in turn: entry number, section index, house number
            // and day. The day is e % 28 + 1 padded to two digits, so entry index 30 gives
            // 2024-03-03 and the date stays valid for any entry count.
            xml += QStringLiteral("    <Alrovat sorszám=\"%1\" Törölve=\"false\">"
                                  "<Név>Kovács Ödön %2</Név><Cím>1011 Budapest, Fő utca %3.</Cím>"
                                  "<Kelt>2024-03-%4</Kelt></Alrovat>\n")
                       .arg(e + 1)
                       .arg(s)
                       .arg(e + 1)
                       .arg(e % 28 + 1, 2, 10, QLatin1Char('0'));
        }
        xml += QStringLiteral("  </Rovat>\n");
    }
    xml += QStringLiteral("</Nyomtatvány>\n");
    return xml;
}

long PeakKilobytes()
{
    // ru_maxrss is a high-water mark that does not fall when memory is freed, so reading it after
    // the document is gone still shows the peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Restarting after the print keeps this line's own output out of the next phase. Whatever main
// prints between two reports is counted in the later one.
void Report(const char *Phase, QElapsedTimer &Timer)
{
    std::printf("%-28s %9.1f ms\n", Phase, static_cast<double>(Timer.nsecsElapsed()) / 1e6);
    Timer.restart();
}

} // namespace

int main(int argc, char **argv)
{
    const int sections = argc > 1 ? std::atoi(argv[1]) : 800;
    const int entries = argc > 2 ? std::atoi(argv[2]) : 6;
    // One root, the sections, and four elements per entry: the Alrovat and its three children. The
    // defaults give 1 + 800 + 800 * 6 * 4 = 20001.
    const int elements = 1 + sections + sections * entries * 4;
    std::printf("model_bench: %d sections x %d entries, %d elements\n", sections, entries, elements);

    QElapsedTimer timer;
    timer.start();
    const QString xml = GenerateXml(sections, entries);
    Report("generate text", timer);

    vk::xml::ParseResult parsed = vk::xml::Document::parseString(xml);
    if (!parsed) {
        std::printf("parse failed: %s\n", qPrintable(parsed.error));
        return 1;
    }
    Report("parse", timer);

    auto document = std::make_unique<TvkDocument>(parsed.document);
    document->SetDocumentType(dtRegistration);
    // The pointer is not kept: the constructor registers the handler with the document, and later
    // steps ask the document for it.
    new TBenchRoot(document.get(), sections);
    Report("bind handlers", timer);
    std::printf("%-28s %9d\n", "handlers", document->HandlerCount());

    const TvkState state = document->GetDocumentElementHandler()->GetState();
    Report("validate (root state)", timer);
    std::printf("%-28s %9d\n", "root state", static_cast<int>(state));

    // The root's state is invalidated right before the second read. The result is dropped because
    // only the time matters here.
    document->GetDocumentElementHandler()->InvalidateState();
    (void)document->GetDocumentElementHandler()->GetState();
    Report("validate again", timer);

    // The baseline has to exist before IsDocumentModified compares against it; nothing edits the
    // document in between.
    document->StoreCurrentXML();
    Report("store baseline", timer);
    const bool modified = document->IsDocumentModified();
    Report("modified check", timer);
    std::printf("%-28s %9s\n", "modified", modified ? "yes" : "no");

    // Freed explicitly so that the teardown is timed as a phase of its own instead of happening
    // unseen at the end of main.
    document.reset();
    Report("free document", timer);

    std::printf("%-28s %9ld KiB\n", "peak memory (ru_maxrss)", PeakKilobytes());
    return 0;
}
