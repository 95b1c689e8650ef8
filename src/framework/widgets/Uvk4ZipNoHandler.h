#pragma once

// The Hungarian postal code in four digit boxes, and the filler that watches a
// postal-code node: a known code offers its settlements as the city's list and,
// at every change the user makes, the town and district follow the code shown.
// The keyboard moves on only when the user has typed the code to its last box.

#include "Uvk4Edit.h"
#include "Uvk4EditWithList.h"
#include "Uvk4FramedBoxes.h"

#include "framework/model/Uvk4ZipNoLists.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class TvkZipNoFiller;

class TvkZipNoHandler : public TFramedBoxes
{
public:
    explicit TvkZipNoHandler(QWidget *Parent = nullptr);

    // The filler whose postal code is typed here; the filler sets it.
    TvkZipNoFiller *GetFiller() const { return FFiller; }
    void SetFiller(TvkZipNoFiller *Value) { FFiller = Value; }
    // The user, in the field now, has just typed the code's last box. Typed
    // over a filled code box by box, the codes met on the way are not the
    // user's: only the last box ends the code.
    bool CodeTypedToItsEnd() const { return hasFocus() && GetLastTypedBox() >= 0 && GetLastTypedBox() == LastFreeBox(); }
    // The user changed the code since entering the field.
    bool CodeChangedSinceEntered() { return GetLastTypedBox() >= 0 && GetXMLValue() != GetValueWhenEntered(); }

protected:
    bool KeyPress(QChar Key) override;

private:
    QPointer<TvkZipNoFiller> FFiller;
};

// The town an address holds once the user changed its Hungarian postal code to
// one whose towns are Cities: the only town; of several, the town held when it
// is one of them, else none; for a code the list does not know (Cities empty),
// the town held before the user began changing the code, never one filled on
// the way.
QString TownForChangedZipNo(const QStringList &Cities, const QString &Held, const QString &HeldBefore);

class TvkZipNoFiller : public QObject, public vk::Component, public TZipNoLists
{
public:
    explicit TvkZipNoFiller(QObject *Parent = nullptr);
    ~TvkZipNoFiller() override;

    // The postal-code node watched and the country node of a mixed-form
    // address; neither is owned, both are forgotten when freed.
    IvkXMLHandlerComponent *GetZipNoNode() const { return FZipNoNode; }
    void SetZipNoNode(IvkXMLHandlerComponent *Value);
    IvkXMLHandlerComponent *GetCountryNode() const { return FCountryNode; }
    void SetCountryNode(IvkXMLHandlerComponent *Value);

    QWidget *GetZipNoControl() const { return FZipNoControl; }
    void SetZipNoControl(QWidget *Value);
    TvkEditWithList *GetCity() const { return FCity; }
    void SetCity(TvkEditWithList *Value);
    TvkEdit *GetDistrict() const { return FDistrict; }
    void SetDistrict(TvkEdit *Value);
    QWidget *GetControlAfterAutofill() const { return FControlAfterAutofill; }
    void SetControlAfterAutofill(QWidget *Value) { FControlAfterAutofill = Value; }
    // False silences filling and focus moves (a picker copies an address in).
    bool GetChangesFocus() const { return FChangesFocus; }
    void SetChangesFocus(bool Value) { FChangesFocus = Value; }
    // An address was bound or copied in whole: it is where the user's next
    // change of the code begins, and the boxes take its code as the one entered.
    void AddressCopiedIn();

    // The change notification the address stripe subscribes to the postal-code
    // node and, in the mixed form, to the country node.
    void ZipOrCountryChanged(vk::Object *Sender);
    TNotifyEvent ZipOrCountryChangedEvent() { return TNotifyEvent(this, &TvkZipNoFiller::ZipOrCountryChanged); }
    // The filling for a Hungarian postal code: the city's list, and when the
    // user changed it in ZipNoControl the town and district; the keyboard
    // moves on when the user typed it to its end (boxes: the key just typed
    // went into the last box). A frame bound to no document hands its typed
    // code here.
    void FillFromZipNo(const QString &ZipNo);
    // The postal-code boxes tell: the user typed the code's last box, which
    // left the code as an earlier digit had made it (so no change told it).
    void CodeTyped();

protected:
    void notification(vk::Component *AComponent, Operation AOperation) override;
    // The keyboard coming into ZipNoControl from another control starts the
    // user's change of the code.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // Suggestions: the city's list only; Changed: the town and district follow
    // the code; Typed: and the keyboard moves on.
    enum class TFill { Suggestions, Changed, Typed };
    void Watch(IvkXMLHandlerComponent *&Field, IvkXMLHandlerComponent *Value);
    // The code watched: the node's, none for a foreign country; a control
    // bound to no document gives its own.
    QString ZipNoNow() const;
    bool ForeignNow() const;
    // How a change of the code is taken now.
    TFill FillNow() const;
    void Fill(const QString &ZipNo, TFill How);
    // The town and district as they are now are where the user's change of
    // the code begins.
    void TakeAddressAsStart();

    IvkXMLHandlerComponent *FZipNoNode = nullptr;
    IvkXMLHandlerComponent *FCountryNode = nullptr;
    QPointer<QWidget> FZipNoControl;
    QPointer<TvkEditWithList> FCity;
    QPointer<TvkEdit> FDistrict;
    QPointer<QWidget> FControlAfterAutofill;
    bool FChangesFocus = true;
    // Set while one fill runs: what it sets off fills nothing again.
    bool FFilling = false;
    // The town and district the address held where the user's change of the
    // code began.
    QString FTownAtStart;
    QString FDistrictAtStart;
};
