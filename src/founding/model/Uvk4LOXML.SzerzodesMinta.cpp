/*
 * Builds and finds the handler tree of a founding document and moves whole documents in and out of
 * it. NewLODocument and LoadLODocument, the latter through BindLODocument, end in the
 * TLétesítőOkirat constructor, which creates or checks the XML root, registers itself with the
 * document and builds the form-filler data and then one company form. Handlers deeper in the tree
 * climb their parents to reach the root, where the person lists and the derived-value flag are
 * shared. ExportCleanLODocument fills the form-filler data and then clones the document.
 */
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

#include "courtform/model/Uvk4XMLCleaner.h"

#include "framework/model/XSD.Namespace.Collections.h"

using vk::xml::Node;

namespace Uvk4LOXML {

namespace {

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

struct TLOFormRow
{
    TLOType Type;
    const char16_t *Element;
    const char16_t *Message;
};

// One row per company form, with its element name and the message for an empty form. A new TLOType
// needs a row here and a case in the constructor's switch: without the row NewLODocument refuses
// it, and without the case no form handler is built.
constexpr TLOFormRow CForms[] = {
    {tlotBtTársaságiSzerződés, SBtTársaságiSzerződés, u"A társasági szerződés üres."},
    {tlotKftTársaságiSzerződés, SKftTársaságiSzerződés, u"A társasági szerződés üres."},
    {tlotEgyszemélyesKftAlapítóOkirat, SESzKftAlapítóOkirat, u"Az alapító okirat üres."},
    {tlotZrtAlapszabály, SZrtAlapszabály, u"Az alapszabály üres."},
    {tlotEgyszemélyesZrtAlapszabály, SEszZrtAlapszabály, u"Az alapszabály üres."},
    {tlotKKTTársaságiSzerződés, SKKTTársaságiSzerződés, u"A társasági szerződés üres."},
    {tlotEgyéniCégAlapítóOkirat, SEgyéniCégAlapítóOkirat, u"Az alapító okirat üres."},
    {tlotVégrehajtóiIrodaAlapítóOkirat, SVégrehajtóiIrodaAlapítóOkirat, u"Az alapító okirat üres."},
    {tlotEszVégrehajtóiIrodaAlapítóOkirat, SEszVégrehajtóiIrodaAlapítóOkirat, u"Az alapító okirat üres."},
};

// Returns null for a type without a row, tlotUnknown among them; callers rely on that to detect a
// type that has no form.
const TLOFormRow *FormRow(TLOType Type)
{
    for (const TLOFormRow &row : CForms)
        if (row.Type == Type)
            return &row;
    return nullptr;
}

// Stores the new handler in the typed field and returns the same pointer, so that the caller can
// also keep it as FCompanyForm. Position is passed by reference, so it carries on from the
// elements created before.
template <class T>
T *MakeForm(TLétesítőOkirat *Root, T *&Field, const TLOFormRow &Row, int &Position)
{
    Field = TLOParentedNodeHandler::CreateAsMandatory<T>(Root, S(Row.Element), Position, S(Row.Message));
    return Field;
}

} // namespace

// Namespace names are compared character by character, so the http here must not be changed to
// match the https of LOSchemaLocation.
QString LONamespace()
{
    return QStringLiteral("http://") + CourtSchemaHost() + S(SLONamespacePath);
}

QString LOSchemaLocation()
{
    return QStringLiteral("https://") + CourtSchemaHost() + S(SLOSchemaPath);
}

QString LOTypeElementName(TLOType Type)
{
    const TLOFormRow *row = FormRow(Type);
    return row ? S(row->Element) : QString();
}

TLétesítőOkirat::TLétesítőOkirat(TvkDocument *Document, TLOType DocumentType)
    : TvkNodeHandler(nullptr, Node()), FDocument(Document)
{
    vk::xml::Document &xml = *Document->GetXMLDocument();
    Node root = xml.documentElement();
    // With a root present the company form comes from the XML, and DocumentType is ignored.
    if (!root.isNull()) {
        if (root.localName() != S(SLétesítőOkirat))
            RaiseBadXMLElement(root.localName());
        FLOType = ::GetLOType(xml);
    } else {
        // Checked before the root element is created, so a refused type leaves the XML document
        // without a root.
        if (DocumentType == tlotUnknown)
            throw vk::Exception(S(SLOHibásDokumentumTípus));
        FLOType = DocumentType;
        root = xml.createElement(S(SLOPrefix) + QLatin1Char(':') + S(SLétesítőOkirat), LONamespace());
        xml.setDocumentElement(root);
        root.declareNamespace(QStringLiteral("xsi"), SXMLSchemaInstance);
        // The attribute value is a pair, the namespace and then the schema address, separated by
        // one space.
        root.setAttribute(QStringLiteral("xsi:schemaLocation"), LONamespace() + QLatin1Char(' ') + LOSchemaLocation());
    }
    SetOwnerDocument(Document);
    // The lists have to exist before the child handlers are built, because AddToPersonLists
    // reaches them through accessors that dereference these pointers.
    FTermészetesSzemélyekNHList = std::make_unique<TNodeHandlerList>(Document);
    FNemTermészetesSzemélyekNHList = std::make_unique<TNodeHandlerList>(Document);
    SetXMLNode(root);
    // LODocumentRoot later finds this object by asking the document for the handler of the root
    // node.
    Document->RegisterNode(root, this);
    SetMandatory(true);

    // The same counter runs through the form-filler data, the company form and the final check, so
    // these steps must keep the order of the elements.
    int position = 0;
    NyomtatványkitöltőAdatok = TLOParentedNodeHandler::Create<TNyomtatványkitöltőAdatok>(
        this, S(SNyomtatványkitöltőAdatok), position);
    NyomtatványkitöltőAdatok->SetMustKeep(true);
    // Without a row no form is built, and FCompanyForm and the typed form fields stay null.
    if (const TLOFormRow *row = FormRow(FLOType)) {
        switch (FLOType) {
        case tlotBtTársaságiSzerződés: FCompanyForm = MakeForm(this, BtTársaságiSzerződés, *row, position); break;
        case tlotKftTársaságiSzerződés: FCompanyForm = MakeForm(this, KftTársaságiSzerződés, *row, position); break;
        case tlotEgyszemélyesKftAlapítóOkirat: FCompanyForm = MakeForm(this, ESzKftAlapítóOkirat, *row, position); break;
        case tlotZrtAlapszabály: FCompanyForm = MakeForm(this, ZrtAlapszabály, *row, position); break;
        case tlotEgyszemélyesZrtAlapszabály:
            FCompanyForm = MakeForm(this, EgyszemélyesZrtAlapszabály, *row, position);
            break;
        case tlotKKTTársaságiSzerződés: FCompanyForm = MakeForm(this, KKTTársaságiSzerződés, *row, position); break;
        case tlotEgyéniCégAlapítóOkirat: FCompanyForm = MakeForm(this, EgyéniCégAlapítóOkirat, *row, position); break;
        case tlotVégrehajtóiIrodaAlapítóOkirat:
            FCompanyForm = MakeForm(this, VégrehajtóiIrodaAlapítóOkirat, *row, position);
            break;
        case tlotEszVégrehajtóiIrodaAlapítóOkirat:
            FCompanyForm = MakeForm(this, EszVégrehajtóiIrodaAlapítóOkirat, *row, position);
            break;
        case tlotUnknown: break;
        }
    }
    // Runs last, when position has passed the elements that were built, so that leftover content
    // is refused.
    CheckNoUnexpectedNode(root, position);
}

TLétesítőOkirat::~TLétesítőOkirat()
{
    // Frees the natural-person list first; plain member destruction would go in reverse order of
    // declaration and free the other list first.
    FTermészetesSzemélyekNHList.reset();
    FNemTermészetesSzemélyekNHList.reset();
}

// The search begins with Handler itself, so a root passed in is returned at once, and a null
// Handler gives null.
TLétesítőOkirat *FindLétesítőOkirat(IvkXMLHandlerComponent *Handler)
{
    for (IvkXMLHandlerComponent *handler = Handler; handler; handler = handler->ParentNode())
        if (auto *root = dynamic_cast<TLétesítőOkirat *>(handler))
            return root;
    return nullptr;
}

// A handler with both flags set goes into both lists, and one that has no root above it is skipped
// silently.
void AddToPersonLists(TvkNodeHandler *Handler, bool NaturalPerson, bool Firm)
{
    TLétesítőOkirat *root = FindLétesítőOkirat(Handler);
    if (!root)
        return;
    if (NaturalPerson)
        root->TermészetesSzemélyekNHList().append(Handler);
    if (Firm)
        root->NemTermészetesSzemélyekNHList().append(Handler);
}

void NoteDerivedValueAdded(TvkNodeHandler *Handler)
{
    if (TLétesítőOkirat *root = FindLétesítőOkirat(Handler))
        root->NoteDerivedValueAdded();
}

std::unique_ptr<TvkDocument> NewLODocument(TLOType Type)
{
    // The row check also refuses a type that is in the enum but has no line in CForms.
    if (Type == tlotUnknown || !FormRow(Type))
        throw vk::Exception(S(SLOHibásDokumentumTípus));
    auto document = std::make_unique<TvkDocument>(vk::xml::Document::create());
    // Registered with the document, which owns it from then on.
    new TLétesítőOkirat(document.get(), Type);
    return document;
}

// Passing tlotUnknown means that XML without a root element raises in the constructor as well.
// Such errors are turned into ELOLoad, so callers have one exception type to handle.
std::unique_ptr<TvkDocument> BindLODocument(vk::xml::DocumentPtr XMLDocument)
{
    auto document = std::make_unique<TvkDocument>(std::move(XMLDocument));
    try {
        // The document owns the root once it is registered; a failure frees
        // whatever was built with the document.
        new TLétesítőOkirat(document.get(), tlotUnknown);
    } catch (const std::exception &e) {
        throw ELOLoad(vk::exceptionText(e));
    }
    return document;
}

std::unique_ptr<TvkDocument> LoadLODocument(const QString &FileName)
{
    vk::xml::ParseResult parsed = vk::xml::Document::load(FileName);
    if (!parsed)
        throw ELOLoad(parsed.error);
    std::unique_ptr<TvkDocument> document = BindLODocument(parsed.document);
    // Set after binding has succeeded, so a document that fails to bind does not get the file
    // name.
    document->SetFilename(FileName);
    return document;
}

TLétesítőOkirat *LODocumentRoot(TvkDocument &Document)
{
    const vk::xml::DocumentPtr &xml = Document.GetXMLDocument();
    if (!xml)
        return nullptr;
    const Node root = xml->documentElement();
    // The cast gives null when the root node has no handler or its handler is of another type.
    return root.isNull() ? nullptr : dynamic_cast<TLétesítőOkirat *>(Document.GetHandler(root));
}

bool ExportCleanLODocument(TvkDocument &Document, vk::xml::DocumentPtr &CleanXMLDocument)
{
    TLétesítőOkirat *root = LODocumentRoot(Document);
    if (!root)
        return false;
    try {
        // Has to come before the cloning, or the copy would lack the freshly filled values. It
        // sits inside the try, so a failure here also ends in a false result.
        root->NyomtatványkitöltőAdatok->Fill();
        TXMLCleanerConfig config;
        config.DocumentNamespace = LONamespace();
        config.XSDLocation = LOSchemaLocation();
        config.NamespacesListResource = S(SLONamespacesResource);
        config.PathPrefixesResource = S(SLOPathPrefixesResource);
        const bool done = TXMLCleaner(config).CloneToCleanXMLDocument(Document, CleanXMLDocument);
        // The copy is dereferenced here, so it is stamped after a successful clone and not
        // otherwise.
        if (done)
            StampGeneratorComment(*CleanXMLDocument);
        return done;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace Uvk4LOXML
