#pragma once

// The contracts of the document model: the enumerations and event types, and
// the interfaces through which node handlers, input controls, state displays
// and the printer meet.
//
// Interfaces implemented by components are not reference-counted: a component
// lives until its owner frees it, and whoever holds one of its interfaces asks
// for the component's free notification (GetComponent) and drops the pointer
// when told, comparing component pointers only.

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/xml/Dom.h"

#include <QString>

#include <cstdint>

class QPainter;

class IvkXMLHandlerComponent;
class IvkXMLInputControl;
class IStateHandler;
class TvkNodeHandler;

// Validation state of a node. The order is a severity order: state icons are
// indexed by the value minus one (none for vksIrrelevant).
enum TvkState : std::uint8_t { vksIrrelevant, vksOK, vksWarning, vksError };
// Kind of a court-form request; dtNone for every other document and for a court
// form before its kind is known.
enum TDocumentType : std::uint8_t { dtNone, dtRegistration, dtChange, dtReservation };
enum TDocumentState : std::uint8_t { dlsNotLoaded, dlsLoading, dlsLoaded };
// Whether a handler made its element or adopted one found in a loaded document.
enum TCreationMethod : std::uint8_t { xcmUnknown, xcmCreated, xcmLoaded };
// Appearance state of an input control.
enum TSelType : std::uint8_t { stNormal, stDisabled, stHotTrack, stFocused };

// A colour as 0x00BBGGRR.
using TColor = std::uint32_t;

// Hooks of a node handler's state computation; the hook may set the handler's
// State and StateString through the interface.
using TQueryState = vk::Delegate<IvkXMLHandlerComponent *>;
// How a printable control draws itself at a device position.
using TPrintMethod = vk::Delegate<QPainter &, int, int>;
// Told when a handler leaves its document's handler list.
using TNodeHandlerListEvent = vk::Delegate<TvkNodeHandler *>;
// A plain notification with its sender.
using TNotifyEvent = vk::Delegate<vk::Object *>;

class IInterfaceComponentReference
{
public:
    // The component that implements the interface.
    virtual vk::Component *GetComponent() = 0;

protected:
    virtual ~IInterfaceComponentReference() = default;
};

// Implemented only by TvkNodeHandler.
class IvkXMLHandlerComponent : public IInterfaceComponentReference
{
public:
    // The node handler that implements the interface; nil for any other class.
    // Asked once for every handler made, where a cast across the hierarchy costs.
    virtual TvkNodeHandler *NodeHandlerBehind() { return nullptr; }
    virtual bool Changed() = 0;
    virtual void XMLInputChanged() = 0;
    virtual TCreationMethod AddOrMoveXMLChildNode(vk::xml::Node &NewXMLNode, const QString &Name, int Position) = 0;
    virtual IvkXMLHandlerComponent *AddOrMoveChild(const QString &Name, int Position, bool Mandatory,
                                                   const QString &DefaultValue, const QString &Value, bool XMLInput) = 0;
    virtual IvkXMLHandlerComponent *AddAttribute(const QString &Name, bool Mandatory, const QString &DefaultValue,
                                                 const QString &Value, bool XMLInput) = 0;
    virtual IvkXMLHandlerComponent *AutoChild(const QString &Name, int &Position, bool Mandatory,
                                              const QString &DefaultValue, const QString &Value, bool XMLInput,
                                              const QString &MandatoryMessage, const TQueryState &QueryState,
                                              const TQueryState &CheckWarning) = 0;
    virtual void RemoveChild(IvkXMLHandlerComponent *NodeHandler) = 0;
    virtual void RemoveAllChildren() = 0;
    virtual void ChildNodeChanged() = 0;
    virtual IvkXMLHandlerComponent *GetAttribute(const QString &Name) = 0;
    virtual IvkXMLHandlerComponent *GetChild(const QString &Name, int &Position) = 0;
    virtual void SubscribeToOnChange(const TNotifyEvent &NotifyEvent) = 0;
    virtual void UnsubscribeFromOnChange(const TNotifyEvent &NotifyEvent) = 0;
    virtual TDocumentType DocumentType() = 0;
    virtual IvkXMLHandlerComponent *ParentNode() = 0;
    virtual IvkXMLHandlerComponent *GetHandler(const vk::xml::Node &XMLNode) = 0;
    virtual vk::xml::Node GetXMLNode() const = 0;
    virtual void SetXMLNode(const vk::xml::Node &Value) = 0;
    virtual bool GetMandatory() const = 0;
    virtual void SetMandatory(bool Value) = 0;
    virtual QString GetDefaultValue() const = 0;
    virtual void SetDefaultValue(const QString &Value) = 0;
    virtual IvkXMLInputControl *GetXMLInputControl() const = 0;
    virtual void SetXMLInputControl(IvkXMLInputControl *Value) = 0;
    virtual bool GetXMLInput() const = 0;
    virtual void SetXMLInput(bool Value) = 0;
    virtual TvkState GetState() = 0;
    virtual void SetState(TvkState Value) = 0;
    virtual QString GetStateString() const = 0;
    virtual void SetStateString(const QString &Value) = 0;
    virtual QString GetMandatoryMessage() const = 0;
    virtual void SetMandatoryMessage(const QString &Value) = 0;
    virtual TQueryState GetOnQueryState() const = 0;
    virtual void SetOnQueryState(const TQueryState &Value) = 0;
    virtual TQueryState GetOnCheckWarning() const = 0;
    virtual void SetOnCheckWarning(const TQueryState &Value) = 0;
    virtual void StateChangeNotification(IStateHandler *StateHandler) = 0;
    virtual void RemoveStateChangeNotification(IStateHandler *StateHandler) = 0;
    virtual void SetControlValueFromXML() = 0;
    virtual bool GetMustKeep() const = 0;
    virtual void SetMustKeep(bool Value) = 0;
    virtual bool GetErrorSource() const = 0;
    virtual void SetErrorSource(bool Value) = 0;
    virtual bool GetDisplaysStatus() const = 0;
    virtual void SetDisplaysStatus(bool Value) = 0;
};

// Implemented by every XML-bound input control. A control may serve several
// handlers; a handler has at most one control.
class IvkXMLInputControl : public IInterfaceComponentReference
{
public:
    // The control calls the handler's XMLInputChanged on every edit by the user.
    virtual void TextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent) = 0;
    virtual void RemoveTextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent) = 0;
    // Shows (true) or clears (false) the error display.
    virtual void ShowXMLError(bool Value, const QString &ErrorString) = 0;
    // The value in the form stored in the XML.
    virtual QString GetXMLValue() = 0;
    // Shows a value taken from the XML.
    virtual void SetXMLValue(const QString &Value) = 0;
};

class IvkAppearance
{
public:
    // Called on every tick of the error flasher: recompute the blinking border and repaint.
    virtual void FlashStep() = 0;
    virtual TColor GetColorFocused() const = 0;
    virtual void SetColorFocused(TColor Value) = 0;
    virtual TColor GetColorHotTrack() const = 0;
    virtual void SetColorHotTrack(TColor Value) = 0;
    virtual TColor GetColorDisabled() const = 0;
    virtual void SetColorDisabled(TColor Value) = 0;
    virtual TColor GetColor() const = 0;
    virtual void SetColor(TColor Value) = 0;
    virtual TColor GetColorBorderNormal() const = 0;
    virtual void SetColorBorderNormal(TColor Value) = 0;
    virtual TColor GetColorBorderWarning() const = 0;
    virtual void SetColorBorderWarning(TColor Value) = 0;
    virtual TColor GetColorBorderError() const = 0;
    virtual void SetColorBorderError(TColor Value) = 0;

protected:
    virtual ~IvkAppearance() = default;
};

// A state display (icon, thumbnail, list item): told each computed state.
class IStateHandler : public IInterfaceComponentReference
{
public:
    virtual void SetVKStateAndHint(TvkState Value, const QString &Hint) = 0;
};

class IPrintable
{
public:
    virtual void PrintTo(QPainter &Painter, int X, int Y) = 0;
    virtual bool GetPrintable() const = 0;
    virtual void SetPrintable(bool Value) = 0;
    virtual TPrintMethod GetPrintMethod() const = 0;
    virtual void SetPrintMethod(const TPrintMethod &Value) = 0;
    virtual bool GetMightBreakBefore() const = 0;
    virtual void SetMightBreakBefore(bool Value) = 0;
    virtual bool GetMightBreakAfter() const = 0;
    virtual void SetMightBreakAfter(bool Value) = 0;
    virtual bool GetPrintOnNewPage() const = 0;
    virtual void SetPrintOnNewPage(bool Value) = 0;

protected:
    virtual ~IPrintable() = default;
};

// The changed mark of a control, shown in change requests.
class IChangeTracker
{
public:
    virtual bool GetVáltozott() = 0;
    virtual void SetVáltozott(bool Value) = 0;

protected:
    virtual ~IChangeTracker() = default;
};

// Whether the control's context menu offers the change-marking items.
class IPopupExtendable
{
public:
    virtual bool GetExtendedPopup() = 0;
    virtual void SetExtendedPopup(bool Value) = 0;

protected:
    virtual ~IPopupExtendable() = default;
};
