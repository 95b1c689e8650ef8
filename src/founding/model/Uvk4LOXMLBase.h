#pragma once

// The base of every founding-document handler. Unlike the court form's
// parented handler it builds its whole subtree eagerly: once the element is
// adopted (or created) at the running position, CreateChildNodes builds the
// children in schema order and anything left over that is not a comment makes
// the load fail. The typed handlers are made only through Create and
// CreateAsMandatory, which run that second step after the constructor chain.

#include "framework/model/UDocUtils.h"
#include "framework/model/Uvk4ChildTables.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <QString>

#include <initializer_list>
#include <span>

namespace Uvk4LOXML {

class TLOParentedNodeHandler : public TvkNodeHandler
{
public:
    // The base whose factories the child tables use for our children.
    using TChildBase = TLOParentedNodeHandler;

    // Adopts the first element NodeName at or after Position (comments there
    // are skipped; a later one is moved up) or inserts it there; Position moves
    // past it. The children are built by Create / CreateAsMandatory.
    TLOParentedNodeHandler(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    template <class T = TLOParentedNodeHandler>
    static T *Create(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    {
        return Finish(new T(ParentHandler, NodeName, Position));
    }

    // As Create, mandatory with MandatoryMessage ("Az érték megadása kötelező."
    // when empty).
    template <class T = TLOParentedNodeHandler>
    static T *CreateAsMandatory(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                                const QString &MandatoryMessage)
    {
        T *handler = new T(ParentHandler, NodeName, Position);
        handler->SetMandatory(true);
        handler->SetMandatoryMessage(MandatoryMessage.isEmpty() ? SValueMandatory : MandatoryMessage);
        return Finish(handler);
    }

    // Builds the children of the element; composites call the inherited one first.
    virtual void CreateChildNodes();
    // Index of the element among all child nodes of its parent.
    virtual int IndexOfXMLNode();
    // The element is a pure text element whose text is one of Values.
    bool TextIsOneOf(std::initializer_list<const char16_t *> Values) const;
    bool TextIsOneOf(std::span<const char16_t *const> Values) const;

    TCreationMethod GetCreationMethod() const { return FCreationMethod; }

    // A text element goes back to its default; a composite clears every child.
    bool Clear() override;

    // Whether the element holds anything besides the values the program
    // derives by itself from others (the Zrt's consent flag, set when no
    // reason for refusal is given): such a value alone does not make a
    // document non-empty. By default: whether it is changed.
    virtual bool HoldsEnteredValues() { return Changed(); }

protected:
    template <class T>
    static T *Finish(T *Handler)
    {
        try {
            Handler->BuildHandlerTree();
        } catch (...) {
            delete Handler;
            throw;
        }
        return Handler;
    }

    // CreateChildNodes, then the refusal of left-over content. A composite
    // whose whole content is text is refused as well: its typed children would
    // be missing.
    void BuildHandlerTree();
    // Runs once the subtree is built (persons join the document's lists here).
    virtual void AfterBuild() {}

    // Whether an own rule is to be tested: the state so far is OK or a warning.
    bool RuleApplies();
    // The rule failed: error with Message, shown on the bound control.
    void SetRuleError(const QString &Message);
    void SetRuleWarning(const QString &Message);
    QString Text() const { return GetXMLNode().peekText(); }
    QString LocalName() const { return GetXMLNode().localName(); }
    // Whether the handler of a child is changed (false for none).
    static bool IsChanged(TvkNodeHandler *Handler) { return Handler && Handler->Changed(); }

    // Running child position while the children are built.
    int FChildIndex = 0;
};

} // namespace Uvk4LOXML
