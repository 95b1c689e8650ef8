#include "platform/xml/Dom.h"

#include "platform/FileOperations.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUtf8StringView>

#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vk::xml {

namespace {

// A namespace's href and prefix (empty when none).
using NsKey = std::pair<std::string_view, std::string_view>;

// Hrefs share long beginnings and differ towards their ends: the length, the
// last bytes and the prefix tell them apart cheaply (equality decides).
struct NsKeyHash
{
    size_t operator()(const NsKey &key) const noexcept
    {
        size_t h = 1469598103934665603ULL ^ key.first.size();
        const std::string_view tail = key.first.substr(key.first.size() > 24 ? key.first.size() - 24 : 0);
        for (const char c : tail)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        for (const char c : key.second)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        return h;
    }
};

// What is known of one element's child list: reaching a child by index, or a
// child's index, walks the list, and the typed handlers ask by index all along
// a long list (a section's entries). Kept right by every insertion and removal
// below; a slot is only taken for a list where a walk was long.
struct ChildSlot
{
    xmlNode *parent = nullptr; // null: a free slot
    int count = -1;            // -1: not known
    xmlNode *finger = nullptr; // a child whose index is known, or null
    int fingerIndex = 0;
    quint64 lastUse = 0;
};

// What a wrapped libxml2 document carries in its _private slot.
struct DocData
{
    Document *self = nullptr;
    // Nodes created for the document and not (yet) inserted anywhere: the
    // document frees them, as libxml2 only frees what hangs in its tree.
    std::unordered_set<xmlNode *> orphans;
    // Namespaces of elements that are not in the tree yet. Once an element is
    // inserted it is pointed at an in-scope declaration instead (fixNamespaces).
    std::vector<xmlNs *> floating;
    // The same, by (href, prefix): every new element asks for one, and the
    // hrefs of a court form share long beginnings that make a scan costly.
    // The views point into the namespaces' own strings, which never change.
    std::unordered_map<NsKey, xmlNs *, NsKeyHash> floatingIndex;
    xmlNs *lastFloating = nullptr;
    // Known places in a few long child lists (see ChildSlot).
    std::array<ChildSlot, 4> childSlots;
    quint64 slotClock = 0;
};

DocData *docData(const xmlDoc *doc)
{
    return doc ? static_cast<DocData *>(doc->_private) : nullptr;
}

void initLibxml()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

const xmlChar *xc(const QByteArray &bytes)
{
    return reinterpret_cast<const xmlChar *>(bytes.constData());
}

QString qs(const xmlChar *text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString();
}

const char *chars(const xmlChar *text)
{
    return reinterpret_cast<const char *>(text);
}

[[noreturn]] void fail(const QString &message)
{
    throw XmlError(message);
}

bool isTextType(const xmlNode *n)
{
    return n && (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE);
}

bool isChildType(const xmlNode *n)
{
    switch (n->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_ENTITY_REF_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
        return true;
    default:
        return false;
    }
}

bool isTopLevelType(const xmlNode *n)
{
    return n->type == XML_ELEMENT_NODE || n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE;
}

bool isDocNode(const xmlNode *n)
{
    return n && (n->type == XML_DOCUMENT_NODE || n->type == XML_HTML_DOCUMENT_NODE);
}

// Characters XML 1.0 cannot carry, not even as character references: a text
// holding one would be written into a file that no parser reads back.
void checkXmlChars(const QString &text, const char *what)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        bool ok;
        if (QChar::isHighSurrogate(c))
            ok = i + 1 < text.size() && text.at(i + 1).isLowSurrogate() && (++i, true);
        else if (QChar::isLowSurrogate(c))
            ok = false;
        else
            ok = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
        if (!ok)
            fail(QStringLiteral("The %1 holds a character that XML cannot store (U+%2).")
                     .arg(QLatin1String(what), QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    }
}

struct QName
{
    QByteArray prefix; // empty when none
    QByteArray local;
};

QName splitName(const QString &name, const char *what)
{
    // The names come from a schema: a few hundred, each checked again at every
    // new element. Valid ones are remembered (a bounded number of them).
    thread_local QHash<QString, QName> known;
    const auto found = known.constFind(name);
    if (found != known.cend())
        return found.value();
    const QByteArray bytes = utf8(name);
    if (bytes.isEmpty() || xmlValidateQName(xc(bytes), 0) != 0)
        fail(QStringLiteral("\"%1\" is not a valid %2 name.").arg(name, QLatin1String(what)));
    const qsizetype colon = bytes.indexOf(':');
    const QName result = colon < 0 ? QName{QByteArray(), bytes} : QName{bytes.left(colon), bytes.mid(colon + 1)};
    if (known.size() < 4096)
        known.insert(name, result);
    return result;
}

// xmlStrEqual through the C library's comparison: namespace hrefs are compared
// at every insertion, and they share long beginnings.
bool sameText(const xmlChar *a, const xmlChar *b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    return std::strcmp(chars(a), chars(b)) == 0;
}

bool samePrefix(const xmlChar *a, const xmlChar *b)
{
    const bool aNone = !a || !*a;
    const bool bNone = !b || !*b;
    if (aNone || bNone)
        return aNone && bNone;
    return sameText(a, b);
}

bool emptyHref(const xmlNs *ns)
{
    return !ns || !ns->href || !*ns->href;
}

bool isXmlPrefix(const xmlChar *prefix)
{
    return prefix && xmlStrEqual(prefix, BAD_CAST "xml");
}

// The declaration that binds `prefix` (null: the default namespace) at `el`.
// Ancestors' own namespaces count too, so that elements not yet in the tree
// (whose namespaces are not declared anywhere) resolve their prefixes; in the
// tree every element's namespace is in scope, so this changes nothing there.
xmlNs *findDecl(xmlNode *el, const xmlChar *prefix, bool useOwnNs)
{
    if (isXmlPrefix(prefix))
        return el ? xmlSearchNs(el->doc, el, BAD_CAST "xml") : nullptr;
    for (xmlNode *n = el; n && n->type == XML_ELEMENT_NODE; n = n->parent) {
        for (xmlNs *d = n->nsDef; d; d = d->next)
            if (samePrefix(d->prefix, prefix))
                return d;
        if ((n != el || useOwnNs) && n->ns && samePrefix(n->ns->prefix, prefix))
            return n->ns;
    }
    return nullptr;
}

xmlNs *ownDecl(xmlNode *el, const xmlChar *prefix)
{
    for (xmlNs *d = el->nsDef; d; d = d->next)
        if (samePrefix(d->prefix, prefix))
            return d;
    return nullptr;
}

// Appends a declaration to `el` without libxml2's duplicate check failing
// silently: callers have made sure the prefix is free on `el`.
xmlNs *addDecl(xmlNode *el, const xmlChar *href, const xmlChar *prefix)
{
    xmlNs *ns = xmlNewNs(el, href ? href : BAD_CAST "", (prefix && *prefix) ? prefix : nullptr);
    if (!ns)
        fail(QStringLiteral("Cannot declare a namespace on <%1>.").arg(qs(el->name)));
    return ns;
}

// A prefix not bound at `el`, declared there for `href`.
xmlNs *declareFresh(xmlNode *el, const xmlChar *href)
{
    for (int i = 1;; ++i) {
        const QByteArray prefix = "ns" + QByteArray::number(i);
        if (!findDecl(el, xc(prefix), true) && !ownDecl(el, xc(prefix)))
            return addDecl(el, href, xc(prefix));
    }
}

void fixElementNs(xmlNode *e)
{
    xmlNs *ns = e->ns;
    if (ns && isXmlPrefix(ns->prefix)) {
        e->ns = xmlSearchNs(e->doc, e, BAD_CAST "xml");
        return;
    }
    if (emptyHref(ns)) {
        // No namespace: an inherited default namespace must be undeclared,
        // else the element lands in it when the file is read back.
        e->ns = nullptr;
        xmlNs *d = findDecl(e, nullptr, false);
        if (!emptyHref(d) && !ownDecl(e, nullptr))
            addDecl(e, BAD_CAST "", nullptr);
        return;
    }
    xmlNs *d = findDecl(e, ns->prefix, false);
    if (d == ns)
        return;
    if (d && sameText(d->href, ns->href)) {
        e->ns = d;
        return;
    }
    if (!ownDecl(e, ns->prefix))
        e->ns = addDecl(e, ns->href, ns->prefix);
    else
        e->ns = declareFresh(e, ns->href);
}

void fixAttributeNs(xmlNode *e, xmlAttr *a)
{
    xmlNs *ns = a->ns;
    if (!ns)
        return;
    if (isXmlPrefix(ns->prefix)) {
        a->ns = xmlSearchNs(e->doc, e, BAD_CAST "xml");
        return;
    }
    if (emptyHref(ns)) {
        a->ns = nullptr;
        return;
    }
    if (ns->prefix && *ns->prefix) {
        xmlNs *d = findDecl(e, ns->prefix, true);
        if (d == ns)
            return;
        if (d && sameText(d->href, ns->href)) {
            a->ns = d;
            return;
        }
        const bool elementUsesPrefix = e->ns && samePrefix(e->ns->prefix, ns->prefix);
        if (!ownDecl(e, ns->prefix) && !elementUsesPrefix) {
            a->ns = addDecl(e, ns->href, ns->prefix);
            return;
        }
    }
    a->ns = declareFresh(e, ns->href);
}

// Calls `visit` for `top` and every element below it, parents first. Entity
// references are not entered: their children belong to the entity.
template <typename F>
void forEachElement(xmlNode *top, F visit)
{
    xmlNode *cur = top;
    while (cur) {
        if (cur->type == XML_ELEMENT_NODE)
            visit(cur);
        if (cur->type == XML_ELEMENT_NODE && cur->children) {
            cur = cur->children;
            continue;
        }
        while (cur != top && !cur->next)
            cur = cur->parent;
        if (cur == top)
            break;
        cur = cur->next;
    }
}

// After an element has been inserted or declarations changed above it: every
// namespace used in the subtree points at a declaration in scope, declared
// where needed. Without this a moved node would keep pointing at a declaration
// of its old ancestors (freed with them) and the written file would put names
// into other namespaces than the tree holds.
void fixNamespaces(xmlNode *top)
{
    if (!top || top->type != XML_ELEMENT_NODE)
        return;
    forEachElement(top, [](xmlNode *e) {
        fixElementNs(e);
        for (xmlAttr *a = e->properties; a; a = a->next)
            fixAttributeNs(e, a);
    });
}

// Whether the node hangs in its document's tree (not in a detached subtree).
bool inTree(const xmlNode *node)
{
    for (const xmlNode *n = node; n; n = n->parent)
        if (isDocNode(n))
            return true;
    return false;
}

bool declaredAbove(const xmlNode *el, const xmlNs *ns)
{
    for (const xmlNode *n = el; n && n->type == XML_ELEMENT_NODE; n = n->parent)
        for (const xmlNs *d = n->nsDef; d; d = d->next)
            if (d == ns)
                return true;
    return false;
}

bool usesNs(xmlNode *top, const xmlNs *ns)
{
    bool used = false;
    forEachElement(top, [&](xmlNode *e) {
        if (e->ns == ns)
            used = true;
        for (xmlAttr *a = e->properties; a; a = a->next)
            if (a->ns == ns)
                used = true;
    });
    return used;
}

// A namespace for a node that is not in the tree yet, owned by the document.
// `prefix` null or empty: none.
xmlNs *floatingNs(xmlDoc *doc, const xmlChar *href, const xmlChar *prefix)
{
    DocData *data = docData(doc);
    // New elements mostly come in runs under one parent: the last answer first.
    if (xmlNs *last = data->lastFloating;
        last && sameText(last->href, href ? href : BAD_CAST "") && samePrefix(last->prefix, prefix))
        return last;
    const std::string_view hrefView = chars(href ? href : BAD_CAST "");
    const std::string_view prefixView = chars(prefix ? prefix : BAD_CAST "");
    const auto found = data->floatingIndex.find(NsKey(hrefView, prefixView));
    if (found != data->floatingIndex.end())
        return data->lastFloating = found->second;
    auto *ns = static_cast<xmlNs *>(xmlMalloc(sizeof(xmlNs)));
    if (!ns)
        fail(QStringLiteral("Out of memory."));
    memset(ns, 0, sizeof(xmlNs));
    ns->type = XML_LOCAL_NAMESPACE;
    ns->href = xmlStrdup(BAD_CAST hrefView.data());
    ns->prefix = prefixView.empty() ? nullptr : xmlStrdup(BAD_CAST prefixView.data());
    if (!ns->href || (!prefixView.empty() && !ns->prefix)) {
        xmlFreeNs(ns);
        fail(QStringLiteral("Out of memory."));
    }
    data->floating.push_back(ns);
    data->floatingIndex.emplace(NsKey(chars(ns->href), ns->prefix ? chars(ns->prefix) : ""), ns);
    return data->lastFloating = ns;
}

xmlNs *floatingNs(xmlDoc *doc, const QByteArray &href, const QByteArray &prefix)
{
    return floatingNs(doc, xc(href), prefix.isEmpty() ? nullptr : xc(prefix));
}

// A subtree moved out of the tree into a detached element: namespaces declared
// by its old ancestors are replaced by the document's own copies, since those
// ancestors may go before the subtree is inserted again.
void floatNamespaces(xmlNode *top)
{
    if (!top || top->type != XML_ELEMENT_NODE)
        return;
    auto floated = [&](xmlNode *e, xmlNs *ns) -> xmlNs * {
        if (!ns || isXmlPrefix(ns->prefix) || declaredAbove(e, ns))
            return ns;
        return floatingNs(e->doc, ns->href, ns->prefix);
    };
    forEachElement(top, [&](xmlNode *e) {
        e->ns = floated(e, e->ns);
        for (xmlAttr *a = e->properties; a; a = a->next)
            a->ns = floated(e, a->ns);
    });
}

void registerOrphan(xmlNode *node)
{
    if (DocData *data = docData(node->doc))
        data->orphans.insert(node);
}

void adopt(xmlNode *node)
{
    if (DocData *data = docData(node->doc))
        data->orphans.erase(node);
}

// Walks shorter than this never take a slot.
constexpr int kSlotWalk = 32;

ChildSlot *findSlot(const xmlNode *parent)
{
    DocData *data = parent ? docData(parent->doc) : nullptr;
    if (!data)
        return nullptr;
    for (ChildSlot &slot : data->childSlots)
        if (slot.parent == parent) {
            slot.lastUse = ++data->slotClock;
            return &slot;
        }
    return nullptr;
}

// A slot for `parent`, taking the free or least recently used one.
ChildSlot *takeSlot(xmlNode *parent)
{
    DocData *data = parent ? docData(parent->doc) : nullptr;
    if (!data)
        return nullptr;
    ChildSlot *victim = &data->childSlots[0];
    for (ChildSlot &slot : data->childSlots) {
        if (!slot.parent) {
            victim = &slot;
            break;
        }
        if (slot.lastUse < victim->lastUse)
            victim = &slot;
    }
    *victim = ChildSlot();
    victim->parent = parent;
    victim->lastUse = ++data->slotClock;
    return victim;
}

// `node` has just been linked among its parent's children.
void slotLinked(xmlNode *node)
{
    ChildSlot *slot = findSlot(node->parent);
    if (!slot)
        return;
    if (slot->count >= 0)
        ++slot->count;
    // Appended: after the finger, whose index stays. Elsewhere the side is not
    // known here (insertChild, which knows the place, moves the finger there).
    if (node->next)
        slot->finger = nullptr;
}

// `node` is about to leave its parent's children.
void slotUnlinking(xmlNode *node)
{
    ChildSlot *slot = findSlot(node->parent);
    if (!slot)
        return;
    if (slot->count >= 0)
        --slot->count;
    if (!slot->finger)
        return;
    if (slot->finger == node) {
        if (node->next) {
            slot->finger = node->next;
        } else if (node->prev) {
            slot->finger = node->prev;
            --slot->fingerIndex;
        } else {
            slot->finger = nullptr;
        }
    } else if (!node->next || node->prev == slot->finger) {
        // after the finger: its index stays
    } else if (!node->prev || node->next == slot->finger) {
        --slot->fingerIndex;
    } else {
        slot->finger = nullptr;
    }
}

// `top` and everything below it are about to be freed: no slot may keep one of
// them (a later node could be given the same address).
void slotsFreeing(const xmlNode *top)
{
    DocData *data = top ? docData(top->doc) : nullptr;
    if (!data || top->type != XML_ELEMENT_NODE)
        return;
    for (ChildSlot &slot : data->childSlots) {
        if (!slot.parent)
            continue;
        for (const xmlNode *n = slot.parent; n; n = n->parent)
            if (n == top) {
                slot = ChildSlot();
                break;
            }
    }
}

// `parent`'s children are about to be freed all at once.
void slotsChildrenFreeing(xmlNode *parent)
{
    DocData *data = docData(parent->doc);
    if (!data)
        return;
    for (xmlNode *c = parent->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            slotsFreeing(c);
    if (ChildSlot *slot = findSlot(parent)) {
        slot->count = 0;
        slot->finger = nullptr;
    }
}

std::atomic<quint64> g_structureStamp{0};

// Every insertion and removal of a child passes through here. An element's
// _private field counts the changes of its list of children (see
// Node::childListStamp): nothing else uses that field of a node.
void childListChanged(xmlNode *parent)
{
    if (!parent)
        return;
    if (parent->type == XML_ELEMENT_NODE) {
        parent->_private = reinterpret_cast<void *>(reinterpret_cast<std::uintptr_t>(parent->_private) + 1);
        g_structureStamp.fetch_add(1, std::memory_order_relaxed);
    } else if (isDocNode(parent)) {
        g_structureStamp.fetch_add(1, std::memory_order_relaxed);
    }
}

// Takes `node` out of its parent's children.
void unlinkNode(xmlNode *node)
{
    if (node->parent && node->type != XML_ATTRIBUTE_NODE) {
        childListChanged(node->parent);
        slotUnlinking(node);
    }
    xmlUnlinkNode(node);
}

// Links `node` (unlinked) into `parent` before `ref`, or last when `ref` is null.
// Done by hand: libxml2's own insertion merges adjacent text nodes, and a node
// must keep its identity.
void linkBefore(xmlNode *parent, xmlNode *node, xmlNode *ref)
{
    childListChanged(parent);
    node->parent = parent;
    node->next = ref;
    if (ref) {
        node->prev = ref->prev;
        if (ref->prev)
            ref->prev->next = node;
        else
            parent->children = node;
        ref->prev = node;
    } else {
        node->prev = parent->last;
        if (parent->last)
            parent->last->next = node;
        else
            parent->children = node;
        parent->last = node;
    }
    slotLinked(node);
    adopt(node);
}

void freeNode(xmlNode *node)
{
    unlinkNode(node);
    slotsFreeing(node);
    xmlFreeNode(node);
}

void freeChildren(xmlNode *node)
{
    xmlNode *list = node->children;
    if (list) {
        childListChanged(node);
        slotsChildrenFreeing(node);
    }
    for (xmlNode *c = list; c; c = c->next)
        c->parent = nullptr;
    node->children = node->last = nullptr;
    xmlFreeNodeList(list);
}

void dropId(xmlAttr *attr)
{
    // An ID attribute (xml:id) is indexed by its value; the index must not keep
    // a stale value for a node that changes or goes.
    if (attr->atype == XML_ATTRIBUTE_ID && attr->doc) {
        xmlRemoveID(attr->doc, attr);
        attr->atype = XML_ATTRIBUTE_CDATA;
    }
}

// The text of a node's children: text and CDATA, descending into elements.
// Entity references are not expanded: a hostile internal subset could nest
// them into gigabytes.
void appendChildText(const xmlNode *node, QByteArray &out)
{
    for (const xmlNode *c = node->children; c; c = c->next) {
        if (isTextType(c))
            out += chars(c->content);
        else if (c->type == XML_ELEMENT_NODE)
            appendChildText(c, out);
    }
}

QString childText(const xmlNode *node)
{
    QByteArray out;
    appendChildText(node, out);
    return QString::fromUtf8(out);
}

void setAttrValue(xmlAttr *attr, const QString &value)
{
    checkXmlChars(value, "attribute value");
    dropId(attr);
    const QByteArray bytes = utf8(value);
    xmlNode *text = xmlNewDocText(attr->doc, xc(bytes));
    if (!text)
        fail(QStringLiteral("Out of memory."));
    freeChildren(reinterpret_cast<xmlNode *>(attr));
    text->parent = reinterpret_cast<xmlNode *>(attr);
    attr->children = attr->last = text;
}

bool isBlank(const xmlChar *text)
{
    if (!text)
        return true;
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r')
            return false;
    return true;
}

void dropBlankText(xmlDoc *doc)
{
    std::vector<xmlNode *> blanks;
    for (xmlNode *top = doc->children; top; top = top->next) {
        if (top->type != XML_ELEMENT_NODE)
            continue;
        forEachElement(top, [&](xmlNode *e) {
            bool preserveKnown = false, preserve = false;
            for (xmlNode *c = e->children; c; c = c->next) {
                if (c->type != XML_TEXT_NODE || !isBlank(c->content))
                    continue;
                if (!preserveKnown) {
                    preserve = xmlNodeGetSpacePreserve(e) == 1;
                    preserveKnown = true;
                }
                if (!preserve)
                    blanks.push_back(c);
            }
        });
    }
    for (xmlNode *n : blanks)
        freeNode(n);
}

bool isAncestorOrSelf(const xmlNode *candidate, const xmlNode *node)
{
    for (const xmlNode *n = node; n; n = n->parent)
        if (n == candidate)
            return true;
    return false;
}

void checkComment(const QString &text)
{
    checkXmlChars(text, "comment");
    if (text.contains(QStringLiteral("--")) || text.endsWith(QLatin1Char('-')))
        fail(QStringLiteral("A comment cannot hold \"--\" or end with \"-\"."));
}

void checkPiData(const QString &data)
{
    checkXmlChars(data, "processing instruction");
    if (data.contains(QStringLiteral("?>")))
        fail(QStringLiteral("A processing instruction cannot hold \"?>\"."));
}

bool knownEncoding(const QByteArray &name)
{
    xmlCharEncodingHandler *handler = xmlFindCharEncodingHandler(name.constData());
    if (!handler)
        return false;
    xmlCharEncCloseFunc(handler);
    return true;
}

QString parseErrorText(xmlParserCtxt *ctxt)
{
    const xmlError *error = xmlCtxtGetLastError(ctxt);
    if (!error || !error->message)
        return QStringLiteral("The text is not well-formed XML.");
    QString message = QString::fromUtf8(error->message).trimmed();
    if (error->line > 0)
        message = QStringLiteral("Line %1: %2").arg(error->line).arg(message);
    return message;
}

// The most attributes (namespace declarations included) one start tag may
// carry. Our files have at most about fifteen on an element; the parser checks
// every attribute against all before it on the same element, so a tag with
// 100,000 of them keeps it busy for minutes. 256 leaves room for any real file
// and bounds that check to a fraction of a second even on a large file.
constexpr int MaxAttributesPerElement = 256;

// Where a run that opens at `p` with `opener` ends (after `terminator`), or
// null when it is never closed.
const char *closedRunEnd(const char *p, const char *end, std::string_view opener, std::string_view terminator)
{
    const std::string_view rest(p + opener.size(), size_t(end - p - opener.size()));
    const size_t at = rest.find(terminator);
    return at == std::string_view::npos ? nullptr : p + opener.size() + at + terminator.size();
}

// The 1-based line of the first tag in `bytes` that carries more than
// MaxAttributesPerElement attributes, or 0. A quick scan, not a parse: it
// counts the '=' outside quotes between a '<' and the next '>' or '<'. Closed
// comments, CDATA sections and processing instructions are skipped, since the
// parser reads no tag in them. Whatever is not closed, and the XML declaration,
// is scanned like a tag: after damaged markup the parser reads on into the
// elements that follow, and so must the scan. A damaged declaration such as
// <?xml vence" ...> ends at its first '>', as the parser ends it, even when a
// "?>" stands further on. A quote closes at its partner unless a '<' comes
// first (an attribute value holds no '<'), so an unpaired quote hides no tag.
qsizetype attributeFloodLine(const QByteArray &bytes)
{
    const char *const begin = bytes.constData();
    const char *const end = begin + bytes.size();
    const char *p = begin;
    while (p < end) {
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            return 0;
        const char *const tag = p;
        const std::string_view rest(p, size_t(end - p));
        const char *skipped = nullptr;
        if (rest.starts_with("<!--"))
            skipped = closedRunEnd(p, end, "<!--", "-->");
        else if (rest.starts_with("<![CDATA["))
            skipped = closedRunEnd(p, end, "<![CDATA[", "]]>");
        else if (rest.starts_with("<?") && !(rest.starts_with("<?xml") && rest.size() > 5 && !std::isalnum(uchar(rest[5]))))
            skipped = closedRunEnd(p, end, "<?", "?>");
        if (skipped) {
            p = skipped;
            continue;
        }
        ++p;
        int attributes = 0;
        while (p < end && *p != '>' && *p != '<') {
            const char c = *p++;
            if (c == '"' || c == '\'') {
                const char *close = p;
                while (close < end && *close != c && *close != '<')
                    ++close;
                p = close < end && *close == c ? close + 1 : close;
            } else if (c == '=' && ++attributes > MaxAttributesPerElement) {
                return 1 + std::count(begin, tag, '\n');
            }
        }
    }
    return 0;
}

// The replacement text of every entity reference in the document, summed: what
// reading every reference's text once would cost. The parser leaves references
// unexpanded, but a file of a few hundred kilobytes with one large entity
// referenced tens of thousands of times would grow to gigabytes in the hands of
// any code that takes each reference as its text. Stops counting past `limit`.
qint64 referencedEntityText(xmlDoc *doc, qint64 limit)
{
    qint64 total = 0;
    std::vector<xmlNode *> pending;
    for (xmlNode *n = doc->children; n; n = n->next)
        pending.push_back(n);
    while (!pending.empty() && total <= limit) {
        xmlNode *n = pending.back();
        pending.pop_back();
        if (n->type == XML_ENTITY_REF_NODE) {
            if (const xmlEntity *entity = xmlGetDocEntity(doc, n->name))
                total += entity->length;
            continue; // the entity's own nodes are counted by its length
        }
        if (n->type == XML_DTD_NODE)
            continue;
        if (n->type == XML_ELEMENT_NODE)
            for (xmlAttr *a = n->properties; a; a = a->next)
                for (xmlNode *c = a->children; c; c = c->next)
                    pending.push_back(c);
        for (xmlNode *c = n->children; c; c = c->next)
            pending.push_back(c);
    }
    return total;
}

// The most replacement text the entity references of a file may stand for:
// a small multiple of the file, with room for a few short entities in a small one.
qint64 entityTextLimit(qsizetype fileSize)
{
    return 4 * qint64(fileSize) + 64 * 1024;
}

// The parsed document, or null with the parser's message in `error`.
xmlDoc *readDoc(const QByteArray &bytes, const ParseOptions &options, const char *forcedEncoding, QString *error)
{
    initLibxml();
    if (bytes.size() > INT_MAX) {
        *error = QStringLiteral("The document is too large.");
        return nullptr;
    }
    if (const qsizetype line = attributeFloodLine(bytes)) {
        *error = QStringLiteral("Line %1: an element carries more than %2 attributes.")
                     .arg(line)
                     .arg(MaxAttributesPerElement);
        return nullptr;
    }
    xmlParserCtxt *ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        *error = QStringLiteral("Out of memory.");
        return nullptr;
    }
    // No network, no external DTD, no entity substitution (so no external
    // entities either); the parser's size and depth limits stay on.
    int flags = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    if (forcedEncoding)
        flags |= XML_PARSE_IGNORE_ENC;
    xmlDoc *doc = xmlCtxtReadMemory(ctxt, bytes.constData(), int(bytes.size()), nullptr, forcedEncoding, flags);
    if (!doc || !ctxt->wellFormed) {
        *error = parseErrorText(ctxt);
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        return nullptr;
    }
    xmlFreeParserCtxt(ctxt);
    if (doc->intSubset && doc->intSubset->entities) {
        const qint64 limit = entityTextLimit(bytes.size());
        if (referencedEntityText(doc, limit) > limit) {
            *error = QStringLiteral("The document's entity references stand for more than %1 bytes of text.").arg(limit);
            xmlFreeDoc(doc);
            return nullptr;
        }
    }
    if (!options.keepWhitespace)
        dropBlankText(doc);
    return doc;
}

QByteArray saveDoc(xmlDoc *doc, const char *encoding, int options, bool *ok)
{
    *ok = false;
    xmlBuffer *buffer = xmlBufferCreate();
    if (!buffer)
        return {};
    QByteArray out;
    if (xmlSaveCtxt *ctxt = xmlSaveToBuffer(buffer, encoding, options)) {
        const long written = xmlSaveDoc(ctxt, doc);
        const int closed = xmlSaveClose(ctxt);
        if (written >= 0 && closed >= 0) {
            out = QByteArray(reinterpret_cast<const char *>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
            *ok = true;
        }
    }
    xmlBufferFree(buffer);
    return out;
}

} // namespace

// --- Node ---------------------------------------------------------------------

NodeType Node::type() const
{
    if (!m_node)
        return NodeType::Null;
    switch (m_node->type) {
    case XML_ELEMENT_NODE: return NodeType::Element;
    case XML_ATTRIBUTE_NODE: return NodeType::Attribute;
    case XML_TEXT_NODE: return NodeType::Text;
    case XML_CDATA_SECTION_NODE: return NodeType::CData;
    case XML_COMMENT_NODE: return NodeType::Comment;
    case XML_PI_NODE: return NodeType::ProcessingInstruction;
    default: return NodeType::Other;
    }
}

// Asked at nearly every step of the handler tree: no detour through type().
bool Node::isElement() const
{
    return m_node && m_node->type == XML_ELEMENT_NODE;
}

bool Node::isAttribute() const
{
    return m_node && m_node->type == XML_ATTRIBUTE_NODE;
}

bool Node::isComment() const
{
    return m_node && m_node->type == XML_COMMENT_NODE;
}

bool Node::isTextNode() const
{
    return isTextType(m_node);
}

QString Node::localName() const
{
    if (!m_node)
        return {};
    if (m_node->type == XML_ELEMENT_NODE || m_node->type == XML_ATTRIBUTE_NODE)
        return qs(m_node->name);
    return nodeName();
}

QString Node::prefix() const
{
    if (!m_node || (m_node->type != XML_ELEMENT_NODE && m_node->type != XML_ATTRIBUTE_NODE) || !m_node->ns)
        return {};
    return qs(m_node->ns->prefix);
}

QString Node::nodeName() const
{
    if (!m_node)
        return {};
    switch (m_node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: {
        const QString p = prefix();
        return p.isEmpty() ? qs(m_node->name) : p + QLatin1Char(':') + qs(m_node->name);
    }
    case XML_TEXT_NODE: return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE: return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE: return QStringLiteral("#comment");
    default: return qs(m_node->name);
    }
}

QString Node::namespaceURI() const
{
    if (!m_node || (m_node->type != XML_ELEMENT_NODE && m_node->type != XML_ATTRIBUTE_NODE) || !m_node->ns)
        return {};
    return qs(m_node->ns->href);
}

Document *Node::ownerDocument() const
{
    return m_node ? Document::fromRaw(m_node->doc) : nullptr;
}

Node Node::parent() const
{
    if (!m_node || m_node->type == XML_ATTRIBUTE_NODE || !m_node->parent || isDocNode(m_node->parent))
        return {};
    return Node(m_node->parent);
}

Node Node::parentElement() const
{
    if (!m_node || !m_node->parent || m_node->parent->type != XML_ELEMENT_NODE)
        return {};
    return Node(m_node->parent);
}

int Node::childCount() const
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        return 0;
    ChildSlot *slot = findSlot(m_node);
    if (slot && slot->count >= 0)
        return slot->count;
    int count = 0;
    for (xmlNode *c = m_node->children; c; c = c->next)
        ++count;
    if (!slot && count >= kSlotWalk)
        slot = takeSlot(m_node);
    if (slot)
        slot->count = count;
    return count;
}

Node Node::child(int index) const
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE || index < 0)
        return {};
    ChildSlot *slot = findSlot(m_node);
    if (slot && slot->count >= 0 && index >= slot->count)
        return {};
    // From the nearest known place: the first child, the finger or the last child.
    xmlNode *c = m_node->children;
    int at = 0;
    int cost = index;
    if (slot && slot->finger && std::abs(index - slot->fingerIndex) < cost) {
        c = slot->finger;
        at = slot->fingerIndex;
        cost = std::abs(index - at);
    }
    if (slot && slot->count > 0 && slot->count - 1 - index < cost) {
        c = m_node->last;
        at = slot->count - 1;
        cost = at - index;
    }
    while (c && at < index) {
        c = c->next;
        ++at;
    }
    while (c && at > index) {
        c = c->prev;
        --at;
    }
    if (!slot && cost >= kSlotWalk)
        slot = takeSlot(m_node);
    if (slot) {
        if (c) {
            slot->finger = c;
            slot->fingerIndex = index;
        } else {
            slot->count = at; // ran off the end: the walk counted the children
        }
    }
    return Node(c);
}

namespace {

// The index of `node` among the children of `parent` (its parent).
int indexAmongChildren(xmlNode *parent, xmlNode *node)
{
    ChildSlot *slot = findSlot(parent);
    int index = -1;
    if (slot && slot->finger) {
        // Outwards both ways until the finger or an end of the list turns up.
        xmlNode *back = node;
        xmlNode *ahead = node;
        for (int steps = 0;; ++steps) {
            if (back == slot->finger) {
                index = slot->fingerIndex + steps;
                break;
            }
            if (ahead == slot->finger) {
                index = slot->fingerIndex - steps;
                break;
            }
            if (!back->prev) {
                index = steps;
                break;
            }
            if (ahead && !ahead->next && slot->count >= 0) {
                index = slot->count - 1 - steps;
                break;
            }
            back = back->prev;
            if (ahead)
                ahead = ahead->next;
        }
    } else {
        index = 0;
        for (xmlNode *c = node->prev; c; c = c->prev)
            ++index;
        if (!slot && index >= kSlotWalk)
            slot = takeSlot(parent);
    }
    if (slot) {
        slot->finger = node;
        slot->fingerIndex = index;
    }
    return index;
}

} // namespace

int Node::indexOf(const Node &child) const
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE || !child.m_node)
        return -1;
    // A node is among an element's children exactly when it names the element
    // as its parent (an attribute names it too, but is no child).
    if (child.m_node->parent != m_node || child.m_node->type == XML_ATTRIBUTE_NODE)
        return -1;
    return indexAmongChildren(m_node, child.m_node);
}

int Node::indexInParent() const
{
    if (!m_node || m_node->type == XML_ATTRIBUTE_NODE || !m_node->parent || m_node->parent->type != XML_ELEMENT_NODE)
        return -1;
    return indexAmongChildren(m_node->parent, m_node);
}

Node Node::insertChild(int index, const Node &node)
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        fail(QStringLiteral("Children can only be inserted into an element."));
    xmlNode *n = node.m_node;
    if (!n)
        fail(QStringLiteral("Cannot insert a null node."));
    if (!isChildType(n))
        fail(QStringLiteral("A node of this kind cannot be a child of <%1>.").arg(nodeName()));
    if (n->doc != m_node->doc)
        fail(QStringLiteral("A node cannot be inserted into another document."));
    if (isAncestorOrSelf(n, m_node))
        fail(QStringLiteral("An element cannot be inserted into itself or below itself."));
    const bool sameParent = n->parent == m_node;
    const int count = childCount() - (sameParent ? 1 : 0);
    // For a node that is already a child, `index` is its place afterwards; the
    // old count (one past its last place) still appends.
    if (index < 0 || index > count + (sameParent ? 1 : 0))
        fail(QStringLiteral("Child index %1 is out of range (0..%2).").arg(index).arg(count));
    index = std::min(index, count);
    if (n->parent)
        unlinkNode(n);
    linkBefore(m_node, n, child(index).m_node);
    if (ChildSlot *slot = findSlot(m_node)) {
        slot->finger = n;
        slot->fingerIndex = index;
    }
    if (!sameParent) {
        if (inTree(m_node))
            fixNamespaces(n);
        else
            floatNamespaces(n);
    }
    return node;
}

Node Node::appendChild(const Node &node)
{
    return insertChild(childCount(), node);
}

void Node::removeChild(const Node &child)
{
    if (!m_node || !child.m_node || child.m_node->parent != m_node || child.m_node->type == XML_ATTRIBUTE_NODE)
        fail(QStringLiteral("The node to remove is not a child of <%1>.").arg(nodeName()));
    freeNode(child.m_node);
}

void Node::removeChildAt(int index)
{
    const Node c = child(index);
    if (c.isNull())
        fail(QStringLiteral("Child index %1 is out of range.").arg(index));
    removeChild(c);
}

void Node::removeAllChildren()
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        fail(QStringLiteral("Only an element has children to remove."));
    freeChildren(m_node);
}

Node Node::findChild(const QString &localName) const
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        return {};
    const QByteArray name = utf8(localName);
    for (xmlNode *c = m_node->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        if (sameText(c->name, xc(name)))
            return Node(c);
        // A qualified name finds its element too, so that a prefixed lookup
        // never creates a second element beside the first.
        if (c->ns && c->ns->prefix && name.contains(':') && Node(c).nodeName() == localName)
            return Node(c);
    }
    return {};
}

Node Node::childOrCreate(const QString &name)
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        fail(QStringLiteral("Only an element has child elements."));
    Node found = findChild(name);
    if (found)
        return found;
    return appendChild(createChildElement(name));
}

Node Node::createChildElement(const QString &name) const
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        fail(QStringLiteral("Child elements are created for an element."));
    const QName q = splitName(name, "element");
    xmlNs *ns = nullptr;
    if (q.prefix.isEmpty()) {
        if (!emptyHref(m_node->ns))
            ns = floatingNs(m_node->doc, m_node->ns->href, m_node->ns->prefix);
    } else {
        xmlNs *bound = findDecl(m_node, xc(q.prefix), true);
        if (emptyHref(bound))
            fail(QStringLiteral("The prefix of \"%1\" is not declared at <%2>.").arg(name, nodeName()));
        ns = isXmlPrefix(bound->prefix) ? bound : floatingNs(m_node->doc, bound->href, xc(q.prefix));
    }
    xmlNode *e = xmlNewDocNode(m_node->doc, ns, xc(q.local), nullptr);
    if (!e)
        fail(QStringLiteral("Out of memory."));
    registerOrphan(e);
    return Node(e);
}

bool Node::isTextElement() const
{
    return m_node && m_node->type == XML_ELEMENT_NODE && m_node->children
        && m_node->children == m_node->last && isTextType(m_node->children);
}

bool Node::holdsTextValue() const
{
    if (!m_node)
        return false;
    switch (m_node->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
        return Document::fromRaw(m_node->doc) != nullptr;
    case XML_ATTRIBUTE_NODE:
        return true;
    case XML_ELEMENT_NODE:
        return !m_node->children || isTextElement();
    default:
        return false;
    }
}

QString Node::text()
{
    if (!m_node)
        fail(QStringLiteral("A null node has no text."));
    switch (m_node->type) {
    case XML_ELEMENT_NODE:
        if (isTextElement())
            return qs(m_node->children->content);
        if (!m_node->children) {
            // Reading gives the element its (empty) text node: from now on it is
            // a text element, as the document model expects.
            xmlNode *t = xmlNewDocText(m_node->doc, BAD_CAST "");
            if (!t)
                fail(QStringLiteral("Out of memory."));
            linkBefore(m_node, t, nullptr);
            return {};
        }
        fail(QStringLiteral("Element \"%1\" does not hold a single text node.").arg(nodeName()));
    case XML_ATTRIBUTE_NODE:
        return childText(m_node);
    default:
        return qs(m_node->content);
    }
}

QString Node::peekText() const
{
    if (!m_node)
        return {};
    switch (m_node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
        return childText(m_node);
    default:
        return qs(m_node->content);
    }
}

void Node::setText(const QString &value)
{
    if (!m_node)
        fail(QStringLiteral("A null node has no text."));
    switch (m_node->type) {
    case XML_ELEMENT_NODE: {
        checkXmlChars(value, "text");
        const QByteArray bytes = utf8(value);
        if (isTextElement() && m_node->children->type == XML_TEXT_NODE) {
            xmlNodeSetContent(m_node->children, xc(bytes));
            return;
        }
        xmlNode *t = xmlNewDocText(m_node->doc, xc(bytes));
        if (!t)
            fail(QStringLiteral("Out of memory."));
        freeChildren(m_node);
        linkBefore(m_node, t, nullptr);
        return;
    }
    case XML_ATTRIBUTE_NODE:
        setAttrValue(reinterpret_cast<xmlAttr *>(m_node), value);
        return;
    case XML_COMMENT_NODE:
        checkComment(value);
        break;
    case XML_PI_NODE:
        checkPiData(value);
        break;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
        checkXmlChars(value, "text");
        if (m_node->type == XML_CDATA_SECTION_NODE && value.contains(QStringLiteral("]]>")))
            fail(QStringLiteral("A CDATA section cannot hold \"]]>\"."));
        break;
    default:
        fail(QStringLiteral("The text of this node cannot be set."));
    }
    const QByteArray bytes = utf8(value);
    xmlNodeSetContent(m_node, xc(bytes));
}

int Node::attributeCount() const
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        return 0;
    int count = 0;
    for (xmlAttr *a = m_node->properties; a; a = a->next)
        ++count;
    return count;
}

Node Node::attributeAt(int index) const
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE || index < 0)
        return {};
    xmlAttr *a = m_node->properties;
    while (a && index-- > 0)
        a = a->next;
    return Node(reinterpret_cast<xmlNode *>(a));
}

Node Node::attributeNode(const QString &name) const
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        return {};
    for (xmlAttr *a = m_node->properties; a; a = a->next) {
        const Node attr(reinterpret_cast<xmlNode *>(a));
        if (attr.nodeName() == name)
            return attr;
    }
    return {};
}

Node Node::attributeOrCreate(const QString &name)
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        fail(QStringLiteral("Only an element has attributes."));
    if (Node found = attributeNode(name))
        return found;
    const QName q = splitName(name, "attribute");
    if (q.prefix == "xmlns" || (q.prefix.isEmpty() && q.local == "xmlns"))
        fail(QStringLiteral("\"%1\" is a namespace declaration, not an attribute.").arg(name));
    xmlNs *ns = nullptr;
    if (!q.prefix.isEmpty()) {
        ns = findDecl(m_node, xc(q.prefix), true);
        if (emptyHref(ns))
            fail(QStringLiteral("The prefix of \"%1\" is not declared at <%2>.").arg(name, nodeName()));
    }
    xmlAttr *a = xmlNewNsProp(m_node, ns, xc(q.local), BAD_CAST "");
    if (!a)
        fail(QStringLiteral("Cannot create the attribute \"%1\".").arg(name));
    return Node(reinterpret_cast<xmlNode *>(a));
}

QString Node::attribute(const QString &name) const
{
    return attributeNode(name).peekText();
}

void Node::setAttribute(const QString &name, const QString &value)
{
    checkXmlChars(value, "attribute value");
    attributeOrCreate(name).setText(value);
}

void Node::removeAttribute(const QString &name)
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        fail(QStringLiteral("Only an element has attributes."));
    if (Node attr = attributeNode(name))
        xmlRemoveProp(reinterpret_cast<xmlAttr *>(attr.m_node));
}

void Node::declareNamespace(const QString &prefix, const QString &uri)
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        fail(QStringLiteral("Namespaces are declared on elements."));
    checkXmlChars(uri, "namespace URI");
    const QByteArray p = utf8(prefix);
    const QByteArray href = utf8(uri);
    const xmlChar *px = p.isEmpty() ? nullptr : xc(p);
    if (!p.isEmpty() && xmlValidateNCName(px, 0) != 0)
        fail(QStringLiteral("\"%1\" is not a valid namespace prefix.").arg(prefix));
    if (p == "xml") {
        if (href != reinterpret_cast<const char *>(XML_XML_NAMESPACE))
            fail(QStringLiteral("The prefix \"xml\" cannot be bound to another namespace."));
        return;
    }
    if (p == "xmlns" || href == reinterpret_cast<const char *>(XML_XML_NAMESPACE)
        || href == "http://www.w3.org/2000/xmlns/")
        fail(QStringLiteral("Reserved namespace prefix or URI."));
    if (!p.isEmpty() && href.isEmpty())
        fail(QStringLiteral("The prefix \"%1\" cannot be bound to an empty namespace.").arg(prefix));
    // The element's own name must keep its namespace.
    const bool ownNameUsesPrefix = p.isEmpty() ? (m_node->ns == nullptr || !m_node->ns->prefix)
                                               : (m_node->ns && samePrefix(m_node->ns->prefix, px));
    if (ownNameUsesPrefix && QByteArray(m_node->ns ? chars(m_node->ns->href) : "") != href)
        fail(QStringLiteral("<%1> is in another namespace than \"%2\" would give it.").arg(nodeName(), uri));
    if (xmlNs *existing = ownDecl(m_node, px)) {
        if (xmlStrEqual(existing->href, xc(href)))
            return;
        if (usesNs(m_node, existing))
            fail(QStringLiteral("The prefix \"%1\" is in use below <%2>.").arg(prefix, nodeName()));
        xmlFree(const_cast<xmlChar *>(existing->href));
        existing->href = xmlStrdup(xc(href));
    } else {
        addDecl(m_node, xc(href), px);
    }
    // Descendants that relied on an outer binding of the prefix keep their namespace.
    if (inTree(m_node))
        fixNamespaces(m_node);
}

bool Node::removeNamespaceDeclaration(const QString &prefix)
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        return false;
    const QByteArray p = utf8(prefix);
    const xmlChar *px = p.isEmpty() ? nullptr : xc(p);
    xmlNs *decl = ownDecl(m_node, px);
    if (!decl)
        return false;
    // Nodes below that use the declaration keep their namespace: the fixing
    // below declares it again where it is still needed.
    xmlNs **link = &m_node->nsDef;
    while (*link != decl)
        link = &(*link)->next;
    *link = decl->next;
    decl->next = nullptr;
    xmlNs *floating = nullptr;
    if (usesNs(m_node, decl)) {
        // Re-point users at a stand-in first: the old one goes now.
        floating = floatingNs(m_node->doc, decl->href, px);
        forEachElement(m_node, [&](xmlNode *e) {
            if (e->ns == decl)
                e->ns = floating;
            for (xmlAttr *a = e->properties; a; a = a->next)
                if (a->ns == decl)
                    a->ns = floating;
        });
    }
    xmlFreeNs(decl);
    if (floating && inTree(m_node))
        fixNamespaces(m_node);
    return !ownDecl(m_node, px);
}

QList<std::pair<QString, QString>> Node::namespaceDeclarations() const
{
    QList<std::pair<QString, QString>> result;
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        return result;
    for (xmlNs *d = m_node->nsDef; d; d = d->next)
        result.append({qs(d->prefix), qs(d->href)});
    return result;
}

QString Node::lookupNamespaceURI(const QString &prefix) const
{
    xmlNode *el = m_node;
    if (el && el->type != XML_ELEMENT_NODE)
        el = (el->parent && el->parent->type == XML_ELEMENT_NODE) ? el->parent : nullptr;
    if (!el)
        return {};
    if (prefix == QLatin1String("xml"))
        return qs(XML_XML_NAMESPACE);
    if (prefix == QLatin1String("xmlns"))
        return QStringLiteral("http://www.w3.org/2000/xmlns/");
    const QByteArray p = utf8(prefix);
    const xmlNs *ns = findDecl(el, p.isEmpty() ? nullptr : xc(p), true);
    return ns ? qs(ns->href) : QString();
}

QString Node::toXml() const
{
    if (!m_node)
        return {};
    xmlBuffer *buffer = xmlBufferCreate();
    if (!buffer)
        return {};
    xmlNodeDump(buffer, m_node->doc, m_node, 0, 0);
    QString out = QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    if (m_node->type == XML_ATTRIBUTE_NODE && out.startsWith(QLatin1Char(' ')))
        out.remove(0, 1);
    return out;
}

// --- Document -----------------------------------------------------------------

Document::Document(_xmlDoc *doc) : m_doc(doc)
{
    auto *data = new DocData;
    data->self = this;
    m_doc->_private = data;
}

Document::~Document()
{
    DocData *data = docData(m_doc);
    for (xmlNode *orphan : data->orphans)
        if (!orphan->parent)
            xmlFreeNode(orphan);
    m_doc->_private = nullptr;
    xmlFreeDoc(m_doc);
    for (xmlNs *ns : data->floating)
        xmlFreeNs(ns);
    delete data;
}

std::shared_ptr<Document> Document::create(const QString &encoding)
{
    initLibxml();
    xmlDoc *doc = xmlNewDoc(BAD_CAST "1.0");
    if (!doc)
        fail(QStringLiteral("Out of memory."));
    std::shared_ptr<Document> result(new Document(doc));
    result->setEncoding(encoding);
    return result;
}

ParseResult Document::parse(const QByteArray &bytes, const ParseOptions &options)
{
    ParseResult result;
    if (xmlDoc *doc = readDoc(bytes, options, nullptr, &result.error))
        result.document.reset(new Document(doc));
    return result;
}

ParseResult Document::parseString(const QString &text, const ParseOptions &options)
{
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    // The text is parsed as the UTF-8 it is turned into, whatever its
    // declaration names; the document then declares what the text declared.
    static const QRegularExpression declaration(
        QStringLiteral("^<\\?xml[^>]*?\\sencoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
    const QRegularExpressionMatch m = declaration.match(body.left(200));
    const QByteArray declared = m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
    if (!declared.isEmpty() && !knownEncoding(declared)) {
        ParseResult result;
        result.error = QStringLiteral("Unsupported encoding \"%1\".").arg(QString::fromLatin1(declared));
        return result;
    }
    ParseResult result;
    if (xmlDoc *doc = readDoc(utf8(body), options, "UTF-8", &result.error)) {
        if (doc->encoding)
            xmlFree(const_cast<xmlChar *>(doc->encoding));
        doc->encoding = declared.isEmpty() ? nullptr : xmlStrdup(xc(declared));
        result.document.reset(new Document(doc));
    }
    return result;
}

ParseResult Document::load(const QString &fileName, const ParseOptions &options)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ParseResult result;
        result.error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return result;
    }
    QByteArray bytes;
    if (vk::readBounded(file, MaxDocumentFileSize, bytes) != vk::BoundedRead::Read) {
        ParseResult result;
        result.error = QStringLiteral("%1: %2").arg(fileName, file.error() != QFileDevice::NoError
                                                                 ? file.errorString()
                                                                 : QStringLiteral("The document is too large."));
        return result;
    }
    ParseResult result = parse(bytes, options);
    if (!result)
        result.error = QStringLiteral("%1: %2").arg(fileName, result.error);
    return result;
}

Document *Document::fromRaw(_xmlDoc *doc)
{
    DocData *data = docData(doc);
    return data ? data->self : nullptr;
}

QString Document::encoding() const
{
    return qs(m_doc->encoding);
}

void Document::setEncoding(const QString &encoding)
{
    const QByteArray name = encoding.toLatin1();
    if (!name.isEmpty() && !knownEncoding(name))
        fail(QStringLiteral("Unsupported encoding \"%1\".").arg(encoding));
    if (m_doc->encoding)
        xmlFree(const_cast<xmlChar *>(m_doc->encoding));
    m_doc->encoding = name.isEmpty() ? nullptr : xmlStrdup(xc(name));
}

QString Document::version() const
{
    return qs(m_doc->version);
}

Node Document::documentElement() const
{
    return Node(xmlDocGetRootElement(m_doc));
}

void Document::setDocumentElement(const Node &element)
{
    xmlNode *e = element.raw();
    if (!e || e->type != XML_ELEMENT_NODE)
        fail(QStringLiteral("The root must be an element."));
    if (e->doc != m_doc)
        fail(QStringLiteral("The root must belong to this document."));
    xmlNode *old = xmlDocGetRootElement(m_doc);
    if (old == e)
        return;
    if (e->parent)
        unlinkNode(e);
    linkBefore(reinterpret_cast<xmlNode *>(m_doc), e, old);
    fixNamespaces(e);
    if (old)
        freeNode(old);
}

int Document::topLevelCount() const
{
    int count = 0;
    for (xmlNode *n = m_doc->children; n; n = n->next)
        if (isTopLevelType(n))
            ++count;
    return count;
}

Node Document::topLevelNode(int index) const
{
    if (index < 0)
        return {};
    for (xmlNode *n = m_doc->children; n; n = n->next)
        if (isTopLevelType(n) && index-- == 0)
            return Node(n);
    return {};
}

int Document::topLevelIndexOf(const Node &node) const
{
    int index = 0;
    for (xmlNode *n = m_doc->children; n; n = n->next) {
        if (!isTopLevelType(n))
            continue;
        if (n == node.raw())
            return index;
        ++index;
    }
    return -1;
}

Node Document::insertTopLevel(int index, const Node &node)
{
    xmlNode *n = node.raw();
    if (!n || !isTopLevelType(n))
        fail(QStringLiteral("Only comments, processing instructions and the root stand at the top level."));
    if (n->doc != m_doc)
        fail(QStringLiteral("A node cannot be inserted into another document."));
    xmlNode *root = xmlDocGetRootElement(m_doc);
    if (n->type == XML_ELEMENT_NODE && root && root != n)
        fail(QStringLiteral("The document already has a root element."));
    const bool alreadyHere = n->parent == reinterpret_cast<xmlNode *>(m_doc);
    const int count = topLevelCount() - (alreadyHere ? 1 : 0);
    if (index < 0 || index > count + (alreadyHere ? 1 : 0))
        fail(QStringLiteral("Top-level index %1 is out of range (0..%2).").arg(index).arg(count));
    index = std::min(index, count);
    if (n->parent)
        unlinkNode(n);
    xmlNode *ref = topLevelNode(index).raw();
    // The root may not stand before the document type declaration.
    if (n->type == XML_ELEMENT_NODE && m_doc->intSubset) {
        for (xmlNode *r = ref; r; r = r->next)
            if (r == reinterpret_cast<xmlNode *>(m_doc->intSubset)) {
                ref = r->next;
                break;
            }
    }
    linkBefore(reinterpret_cast<xmlNode *>(m_doc), n, ref);
    fixNamespaces(n);
    return node;
}

void Document::removeTopLevel(const Node &node)
{
    xmlNode *n = node.raw();
    if (!n || n->parent != reinterpret_cast<xmlNode *>(m_doc) || !isTopLevelType(n))
        fail(QStringLiteral("The node is not a top-level node of this document."));
    freeNode(n);
}

Node Document::createElement(const QString &qualifiedName, const QString &namespaceURI)
{
    const QName q = splitName(qualifiedName, "element");
    checkXmlChars(namespaceURI, "namespace URI");
    xmlNs *ns = nullptr;
    if (!namespaceURI.isEmpty()) {
        if (q.prefix == "xmlns" || q.prefix == "xml")
            fail(QStringLiteral("Reserved namespace prefix in \"%1\".").arg(qualifiedName));
        ns = floatingNs(m_doc, utf8(namespaceURI), q.prefix);
    } else if (!q.prefix.isEmpty()) {
        fail(QStringLiteral("The prefixed name \"%1\" needs a namespace.").arg(qualifiedName));
    }
    xmlNode *e = xmlNewDocNode(m_doc, ns, xc(q.local), nullptr);
    if (!e)
        fail(QStringLiteral("Out of memory."));
    registerOrphan(e);
    return Node(e);
}

Node Document::createComment(const QString &text)
{
    checkComment(text);
    const QByteArray bytes = utf8(text);
    xmlNode *c = xmlNewDocComment(m_doc, xc(bytes));
    if (!c)
        fail(QStringLiteral("Out of memory."));
    registerOrphan(c);
    return Node(c);
}

Node Document::createProcessingInstruction(const QString &target, const QString &data)
{
    const QByteArray t = utf8(target);
    if (t.isEmpty() || xmlValidateNCName(xc(t), 0) != 0 || t.toLower() == "xml")
        fail(QStringLiteral("\"%1\" is not a valid processing instruction target.").arg(target));
    checkPiData(data);
    const QByteArray d = utf8(data);
    xmlNode *pi = xmlNewDocPI(m_doc, xc(t), xc(d));
    if (!pi)
        fail(QStringLiteral("Out of memory."));
    registerOrphan(pi);
    return Node(pi);
}

Node Document::createText(const QString &text)
{
    checkXmlChars(text, "text");
    const QByteArray bytes = utf8(text);
    xmlNode *t = xmlNewDocText(m_doc, xc(bytes));
    if (!t)
        fail(QStringLiteral("Out of memory."));
    registerOrphan(t);
    return Node(t);
}

QByteArray Document::serialize(bool indent) const
{
    const QByteArray encoding = m_doc->encoding ? QByteArray(chars(m_doc->encoding)) : QByteArray("UTF-8");
    bool ok = false;
    return saveDoc(m_doc, encoding.constData(), indent ? XML_SAVE_FORMAT : 0, &ok);
}

QString Document::toString(bool indent) const
{
    bool ok = false;
    const QByteArray body = saveDoc(m_doc, "UTF-8", XML_SAVE_NO_DECL | (indent ? XML_SAVE_FORMAT : 0), &ok);
    if (!ok)
        return {};
    QString declaration = QStringLiteral("<?xml version=\"%1\"").arg(version().isEmpty() ? QStringLiteral("1.0") : version());
    if (m_doc->encoding)
        declaration += QStringLiteral(" encoding=\"%1\"").arg(encoding());
    if (m_doc->standalone == 1)
        declaration += QStringLiteral(" standalone=\"yes\"");
    else if (m_doc->standalone == 0)
        declaration += QStringLiteral(" standalone=\"no\"");
    declaration += QStringLiteral("?>\n");
    return declaration + QString::fromUtf8(body);
}

QString Document::saveToFile(const QString &fileName, bool indent) const
{
    const QByteArray encoding = m_doc->encoding ? QByteArray(chars(m_doc->encoding)) : QByteArray("UTF-8");
    bool ok = false;
    const QByteArray bytes = saveDoc(m_doc, encoding.constData(), indent ? XML_SAVE_FORMAT : 0, &ok);
    if (!ok)
        return QStringLiteral("%1: the document cannot be written in %2.").arg(fileName, QString::fromLatin1(encoding));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: %2").arg(fileName, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return QStringLiteral("%1: %2").arg(fileName, file.errorString());
    return {};
}

namespace {

// The markup of a node for telling contents apart: escaped so that no text
// reads as markup, with no layout of its own.
class NormalizedWriter
{
public:
    // With a digest the text goes into it piece by piece and `Out` stays short.
    NormalizedWriter(std::string &Out, const QSet<Node> &LeftOut, QCryptographicHash *Digest)
        : out(Out), leftOut(LeftOut), digest(Digest)
    {
    }

    void flush()
    {
        if (digest) {
            digest->addData(QByteArrayView(out.data(), qsizetype(out.size())));
            out.clear();
        }
    }

    void write(const xmlNode *node)
    {
        switch (node->type) {
        case XML_ELEMENT_NODE:
            writeElement(node);
            break;
        case XML_COMMENT_NODE:
            out += "<!--";
            put(node->content);
            out += "-->";
            break;
        case XML_PI_NODE:
            out += "<?";
            put(node->name);
            out += ' ';
            put(node->content);
            out += "?>";
            break;
        case XML_ENTITY_REF_NODE:
            out += '&';
            put(node->name);
            out += ';';
            break;
        case XML_DTD_NODE: {
            const auto *dtd = reinterpret_cast<const xmlDtd *>(node);
            out += "<!DOCTYPE ";
            put(dtd->name);
            out += " \"";
            put(dtd->ExternalID);
            out += "\" \"";
            put(dtd->SystemID);
            out += "\">";
            break;
        }
        default:
            break;
        }
    }

    // Adjacent text and CDATA read as one text; text that is only blanks
    // between other nodes is layout, and an empty text is no content at all.
    void writeChildren(const xmlNode *parent)
    {
        bool betweenNodes = false;
        for (const xmlNode *child = parent->children; child; child = child->next)
            if (!isText(child) && !isLeftOut(child)) {
                betweenNodes = true;
                break;
            }
        for (const xmlNode *child = parent->children; child;) {
            if (!isText(child)) {
                if (!isLeftOut(child))
                    write(child);
                child = child->next;
                continue;
            }
            std::string_view text;
            std::string joined;
            if (!child->next || !isText(child->next)) {
                text = view(child->content);
                child = child->next;
            } else {
                for (; child && isText(child); child = child->next)
                    joined += view(child->content);
                text = joined;
            }
            if (betweenNodes && isBlank(text))
                continue;
            escape(text, false);
        }
    }

private:
    bool isLeftOut(const xmlNode *node) const
    {
        return !leftOut.isEmpty() && node->type == XML_ELEMENT_NODE && leftOut.contains(Node(const_cast<xmlNode *>(node)));
    }

    static bool isText(const xmlNode *node) { return node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE; }

    static std::string_view view(const xmlChar *text) { return text ? std::string_view(chars(text)) : std::string_view(); }

    void put(const xmlChar *text) { out += view(text); }

    static bool isBlank(std::string_view text)
    {
        return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    }

    void name(const xmlNs *ns, const xmlChar *local)
    {
        if (ns && ns->prefix) {
            put(ns->prefix);
            out += ':';
        }
        put(local);
    }

    void escape(std::string_view text, bool inAttribute)
    {
        const std::string_view special = inAttribute ? std::string_view("<>&\"") : std::string_view("<>&");
        for (size_t from = 0;;) {
            const size_t at = text.find_first_of(special, from);
            out += text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
            if (at == std::string_view::npos)
                return;
            switch (text[at]) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            default: out += "&quot;"; break;
            }
            from = at + 1;
        }
    }

    void writeElement(const xmlNode *node)
    {
        out += '<';
        name(node->ns, node->name);
        for (const xmlNs *ns = node->nsDef; ns; ns = ns->next) {
            out += " xmlns";
            if (ns->prefix) {
                out += ':';
                put(ns->prefix);
            }
            out += "=\"";
            escape(view(ns->href), true);
            out += '"';
        }
        for (const xmlAttr *attr = node->properties; attr; attr = attr->next) {
            out += ' ';
            name(attr->ns, attr->name);
            out += "=\"";
            std::string value;
            for (const xmlNode *part = attr->children; part; part = part->next)
                value += view(part->content);
            escape(value, true);
            out += '"';
        }
        out += '>';
        writeChildren(node);
        out += "</";
        name(node->ns, node->name);
        out += '>';
        if (digest && out.size() >= 1 << 16)
            flush();
    }

    std::string &out;
    const QSet<Node> &leftOut;
    QCryptographicHash *digest;
};

void writeNormalized(const xmlDoc *doc, const QSet<Node> &leftOut, std::string &out, QCryptographicHash *digest)
{
    // The declaration as saving writes it: no encoding is UTF-8, and only a
    // stated standalone counts.
    out += "<?xml ";
    out += doc->version ? chars(doc->version) : "";
    out += ' ';
    out += doc->encoding ? chars(doc->encoding) : "UTF-8";
    if (doc->standalone == 0 || doc->standalone == 1)
        out += doc->standalone ? " yes" : " no";
    out += "?>";
    NormalizedWriter writer(out, leftOut, digest);
    writer.writeChildren(reinterpret_cast<const xmlNode *>(doc));
    writer.flush();
}

} // namespace

QByteArray Document::normalizedText(const QSet<Node> &leftOut) const
{
    std::string out;
    writeNormalized(m_doc, leftOut, out, nullptr);
    return QByteArray(out.data(), qsizetype(out.size()));
}

QByteArray Document::normalizedDigest(const QSet<Node> &leftOut) const
{
    QCryptographicHash digest(QCryptographicHash::Blake2b_256);
    std::string out;
    out.reserve(1 << 17);
    writeNormalized(m_doc, leftOut, out, &digest);
    return digest.result();
}

Node Node::firstChild() const
{
    if (!m_node || m_node->type == XML_ATTRIBUTE_NODE)
        return {};
    return Node(m_node->children);
}

Node Node::lastChild() const
{
    if (!m_node || m_node->type == XML_ATTRIBUTE_NODE)
        return {};
    return Node(m_node->last);
}

Node Node::nextSibling() const
{
    if (!m_node || m_node->type == XML_ATTRIBUTE_NODE)
        return {};
    return Node(m_node->next);
}

Node Node::previousSibling() const
{
    if (!m_node || m_node->type == XML_ATTRIBUTE_NODE)
        return {};
    return Node(m_node->prev);
}

namespace {

// The slot libxml2 leaves to schema validation, which nothing here runs.
void **modelTagSlot(xmlNode *node)
{
    if (!node)
        return nullptr;
    switch (node->type) {
    case XML_ATTRIBUTE_NODE:
        return &reinterpret_cast<xmlAttr *>(node)->psvi;
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_ENTITY_REF_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
        return &node->psvi;
    default:
        return nullptr;
    }
}

} // namespace

quintptr Node::modelTag() const
{
    void **slot = modelTagSlot(m_node);
    return slot ? reinterpret_cast<quintptr>(*slot) : 0;
}

bool Node::setModelTag(quintptr tag)
{
    void **slot = modelTagSlot(m_node);
    if (!slot)
        return false;
    *slot = reinterpret_cast<void *>(tag);
    return true;
}

quint64 Node::childListStamp() const
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        return 0;
    return reinterpret_cast<std::uintptr_t>(m_node->_private);
}

bool Node::isElementNamed(QStringView name) const
{
    if (!m_node || m_node->type != XML_ELEMENT_NODE)
        return false;
    if (!m_node->name)
        return name.isEmpty();
    return QtPrivate::equalStrings(name, QUtf8StringView(chars(m_node->name)));
}

quint64 structureStamp()
{
    return g_structureStamp.load(std::memory_order_relaxed);
}

} // namespace vk::xml
