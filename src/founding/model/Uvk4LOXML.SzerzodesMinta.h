#pragma once

// The root of a founding document: "LétesítőOkirat" with the form-filler data
// and exactly one of the nine company-form elements, whose whole handler tree
// is built when the root is made; the two lists of the document's persons; and
// the document as a whole: made new, loaded, and its clean copy.

#include "founding/model/Uvk4LOXML.Cegformak.h"
#include "founding/model/Uvk4LOXML.Kitolto.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4NodeHandlerList.h"

#include <memory>

namespace Uvk4LOXML {

inline constexpr char16_t SLOPrefix[] = u"lo";
// Paths under the registry's schema host (CourtSchemaHost).
inline constexpr char16_t SLONamespacePath[] = u"/schema/szerzodes_minta/szerzodes_minta-20250301#";
inline constexpr char16_t SLOSchemaPath[] = u"/schema/szerzodes_minta/szerzodes_minta-20250301.xsd";
// Resource names of the founding-document maps.
inline constexpr char16_t SLONamespacesResource[] = u"letesitookirat_ns";
inline constexpr char16_t SLOPathPrefixesResource[] = u"letesitookirat_pm";

// "http://" host and the namespace path.
QString LONamespace();
// "https://" host and the schema path.
QString LOSchemaLocation();

class TLétesítőOkirat : public TvkNodeHandler
{
public:
    // Builds the root and the whole tree: over the loaded root of Document
    // (its company form read from the file), or, without a root, over a new
    // one of DocumentType. Raises "Hibás dokumentum típus." for a new
    // document of tlotUnknown, and "Hibás XML elem..." for a foreign root or
    // content the schema does not have.
    TLétesítőOkirat(TvkDocument *Document, TLOType DocumentType);
    ~TLétesítőOkirat() override;

    TLOType GetLOType() const { return FLOType; }
    TvkDocument *GetDocument() const { return FDocument; }
    TNodeHandlerList &TermészetesSzemélyekNHList() { return *FTermészetesSzemélyekNHList; }
    TNodeHandlerList &NemTermészetesSzemélyekNHList() { return *FNemTermészetesSzemélyekNHList; }
    // The company-form element's handler.
    TLOParentedNodeHandler *CompanyForm() const { return FCompanyForm; }
    // Whether building the tree gave an element a value derived from others
    // that the document did not hold (the Zrt's consent flag). What is saved
    // and sent must be what the window shows, so such a file opens modified.
    bool DerivedValuesAdded() const { return FDerivedValuesAdded; }
    void NoteDerivedValueAdded() { FDerivedValuesAdded = true; }

    TNyomtatványkitöltőAdatok *NyomtatványkitöltőAdatok = nullptr;
    TBtTársaságiSzerződés *BtTársaságiSzerződés = nullptr;
    TKftTársaságiSzerződés *KftTársaságiSzerződés = nullptr;
    TEgyszemélyesKftAlapítóOkirat *ESzKftAlapítóOkirat = nullptr;
    TZrtAlapszabály *ZrtAlapszabály = nullptr;
    TEgyszemélyesZrtAlapszabály *EgyszemélyesZrtAlapszabály = nullptr;
    TKKTTársaságiSzerződés *KKTTársaságiSzerződés = nullptr;
    TEgyéniCégAlapítóOkirat *EgyéniCégAlapítóOkirat = nullptr;
    TVégrehajtóiIrodaAlapítóOkirat *VégrehajtóiIrodaAlapítóOkirat = nullptr;
    TEszVégrehajtóiIrodaAlapítóOkirat *EszVégrehajtóiIrodaAlapítóOkirat = nullptr;

private:
    TLOType FLOType = tlotUnknown;
    TvkDocument *FDocument = nullptr;
    std::unique_ptr<TNodeHandlerList> FTermészetesSzemélyekNHList;
    std::unique_ptr<TNodeHandlerList> FNemTermészetesSzemélyekNHList;
    TLOParentedNodeHandler *FCompanyForm = nullptr;
    bool FDerivedValuesAdded = false;
};

// The first handler from Handler upwards that is a root; nil without one.
TLétesítőOkirat *FindLétesítőOkirat(IvkXMLHandlerComponent *Handler);

// The element name of a company form; empty for tlotUnknown.
QString LOTypeElementName(TLOType Type);

class ELOLoad : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

// A new, empty founding document of that company form (it joins the global
// document list; deleting it takes it out). Raises "Hibás dokumentum
// típus." for tlotUnknown, before anything is made.
std::unique_ptr<TvkDocument> NewLODocument(TLOType Type);
// A founding-document file loaded and bound. Raises ELOLoad with the reason
// when the file cannot be read, is not XML or holds content the schema does
// not have; nothing is left behind then.
std::unique_ptr<TvkDocument> LoadLODocument(const QString &FileName);
// The same over a parsed document.
std::unique_ptr<TvkDocument> BindLODocument(vk::xml::DocumentPtr XMLDocument);
// The root handler of a founding document; nil for anything else.
TLétesítőOkirat *LODocumentRoot(TvkDocument &Document);

// The clean copy that is saved: the registry's contract namespace with its
// schema location, the prefixes of the shared types, the version comment
// before the root, no file-history comment. The form-filler data are filled
// in the live document first. False when it failed.
bool ExportCleanLODocument(TvkDocument &Document, vk::xml::DocumentPtr &CleanXMLDocument);

} // namespace Uvk4LOXML
