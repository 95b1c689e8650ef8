#pragma once

// What the party blocks share: a natural person's or an organisation's block is
// a stripe with a tools button (pick a party, save it to the client database)
// and, in the blocks that may have a service agent or a minor's legal
// representatives, the box "Kézbesítési megbízott adatai:" behind which the
// supplementary sheets are inserted below the block.

#include "courtform/editor/Uvk4PotlapCommon.h"

#include "framework/widgets/Uvk4Stripe.h"

#include "platform/xml/Dom.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QToolButton;
class TvkCheckBox;
class TvkEdit;
class TvkLabel;

namespace Uvk4XMLGenerator {
class TKézbesítésiMegbízott;
class TKiskorúKépviselője;
}

// The width of every party block and agent sheet: an address stripe and its margin.
inline constexpr int CPartyBlockWidth = 672;

inline constexpr char16_t SEszközök[] = u"Eszközök...";
inline constexpr char16_t SSzemélyKiválasztása[] = u"Személy kiválasztása";
inline constexpr char16_t SSzemélyMentéseAdatbázisba[] = u"Személy mentése adatbázisba";
inline constexpr char16_t SKézbesítésiMegbízottAdatai[] = u"Kézbesítési megbízott adatai:";

// Binds a control to a handler, and back; both may be nil.
void BindControl(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control);
void UnbindControl(IvkXMLHandlerComponent *Handler);
// The handler's object as T; nil when either is missing.
template <class T>
T *HandlerAs(IvkXMLHandlerComponent *Handler)
{
    return Handler ? dynamic_cast<T *>(Handler->GetComponent()) : nullptr;
}
// The XML document the handler's element belongs to; null when unbound.
vk::xml::DocumentPtr DocumentOfHandler(IvkXMLHandlerComponent *Handler);
// The edit keeps only the decimal digits of what comes in, at most MaxDigits of them.
void KeepDigits(TvkEdit *Edit, int MaxDigits);
// Moves Parent's own child widgets that start at FromY or lower down by By and
// makes Parent that much taller: a row is opened at FromY.
void OpenRow(QWidget *Parent, int FromY, int By);

class TvkPartyBlock : public TvkStripe
{
public:
    explicit TvkPartyBlock(QWidget *Parent = nullptr);
    ~TvkPartyBlock() override;

    // A handler ends a wait for the first entry.
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void UnassignControls() override;

    // The block's element is one that Owner leaves until first asked for and
    // has not made (the file lacks it): Path leads to it from Owner, its first
    // step the element left for later ("Cégmutató", "Cégmutató/CégAzonosító").
    // The block shows it empty and writes nothing; the user's first entry
    // (typing, ticking, a picked party) makes the element and binds the block,
    // keeping what was entered.
    void BindOnFirstEntry(IvkXMLHandlerComponent *Owner, const QString &Path);
    bool WaitsForFirstEntry() const { return FFirstEntryOwner.Get() != nullptr; }
    // The first entry: makes the element and binds the block to it.
    void BindNow();
    // The handler the block is bound to, else the one whose element it waits for.
    IvkXMLHandlerComponent *HandlerOrPlace() const;

    // Which sheets the agent box inserts; set by the embedding page before binding.
    TMegbízottak GetMegbízottak() const { return FMegbízottak; }
    void SetMegbízottak(TMegbízottak Value) { FMegbízottak = Value; }

    // The tools button pops its menu up below itself.
    void Button1Click();
    // "Személy mentése adatbázisba" is enabled when the shown party may be saved.
    void PopupMenu1Popup();
    // Saves the bound party to the client database.
    void Szemlymentseadatbzisba1Click();
    // "Személy kiválasztása": the block's picker.
    virtual void LaunchPicker() {}
    // Hosted by a dialog rather than a page: no tools button, no agent box
    // (the block ends above it) and no picker buttons on the addresses.
    void HideTools();

    // The sheets now inserted (nil when absent).
    TvkStripe *GetKézbesítési() const { return FKézbesítési; }
    TvkStripe *GetKiskorú1() const { return FKiskorú1; }
    TvkStripe *GetKiskorú2() const { return FKiskorú2; }

    QToolButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Személykiválasztása1 = nullptr;
    QAction *Szemlymentseadatbzisba1 = nullptr;
    // The agent box, in the blocks that have one.
    TvkCheckBox *vkKézbesítésiMegbízott = nullptr;

protected:
    // The tools button at (X, Y); without WithSave the menu only picks.
    void MakeToolsButton(int X, int Y, bool WithSave = true);
    // The agent box at Y; its events show and discard the sheets.
    TvkCheckBox *MakeAgentBox(int X, int Y, int Width);

    // What the menu's save needs.
    virtual bool CanSaveToClientDatabase() const { return false; }
    virtual void SaveToClientDatabase() {}

    // The agent data this block's box stands for; nil when unbound.
    virtual Uvk4XMLGenerator::TKézbesítésiMegbízott *AgentHandler() const { return nullptr; }
    virtual Uvk4XMLGenerator::TKiskorúKépviselője *MinorsHandler() const { return nullptr; }
    // The same without making a block the file does not hold: such a block is
    // neither filled nor required, and making it for every bound page would
    // build and insert two persons' worth of empty elements each time.
    virtual Uvk4XMLGenerator::TKézbesítésiMegbízott *AgentHandlerIfMade() const { return AgentHandler(); }
    virtual Uvk4XMLGenerator::TKiskorúKépviselője *MinorsHandlerIfMade() const { return MinorsHandler(); }
    // The entry's agent of an owner's block is required whenever shown.
    virtual bool AgentAlwaysMandatory() const { return false; }
    // The sheets this kind of block can hold at all; Megbízottak chooses among them.
    virtual TMegbízottak OfferedSheets() const { return cmtKézbesítési | cmtKiskorú; }

    // At binding: when the agent data is filled or required, the box is ticked
    // without asking and the sheets are shown.
    void ShowAgentSheetsWhenNeeded();
    // Inserts the sheets of Megbízottak below the box and binds them.
    void ShowAgentSheets();
    // The user's untick, after Yes: the sheets go and their data is reset.
    void DiscardAgentSheets();
    // Unbinding: the box is unticked without asking and the sheets go, their data kept.
    void DropAgentSheets();

    // What the block shows of an element not made yet, beyond empty controls
    // (a seat's form).
    virtual void ShowUnmade() {}
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    class TFirstEntryWatcher;
    QPoint AgentSheetsAt() const;
    // The input controls a first entry may come through (not the agent box,
    // whose sheets need the element first).
    QList<IvkXMLInputControl *> EntryControls() const;
    void StopWaiting();

    TMegbízottak FMegbízottak = cmtKézbesítési;
    QPointer<TvkStripe> FKézbesítési;
    QPointer<TvkStripe> FKiskorú1;
    QPointer<TvkStripe> FKiskorú2;
    TAgentSheetSpares FSpareSheets;
    TWatchedInterface<IvkXMLHandlerComponent> FFirstEntryOwner;
    QString FFirstEntryPath;
    std::unique_ptr<TFirstEntryWatcher> FFirstEntryWatcher;
    QList<QPointer<QObject>> FWatchedControls;
};
