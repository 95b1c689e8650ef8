#pragma once

// The data-sheet pages of a court-form request: procedure data, name, seat,
// fees, the declaration to the tax authority and the legal representative.
// Each is bound once to a handler of the data sheet and never pooled.

#include "courtform/model/Uvk4XMLGenerator.h"

#include "framework/widgets/Uvk4BSection.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <utility>

class TvkAddress;
class TvkCheckBox;
class TvkEdit;
class TvkFirmRegNo;
class TvkInfo;
class TvkLabel;
class TvkMemo;
class TvkNumEdit;
class TvkRadioButton;
class TvkRadioButtonGroup;
class TvkZipNoHandler;

inline constexpr char16_t SCsakBejegyzettCégeknek[] =
    u"Ezt a rovatot csak a cégjegyzékbe már bejegyzett cégeknek kell kitölteniük.";
inline constexpr char16_t SSzékhelyCaption[] = u"A cég székhelye: ";
inline constexpr char16_t SLeendőSzékhelyCaption[] = u"A cég (leendő) székhelye:";

// A numbered data-sheet page: no rovat number, no serial number.
class TvkDataSheetPage : public TvkBSection
{
    VK_STRIPE_CLASS(TvkDataSheetPage)
public:
    explicit TvkDataSheetPage(QWidget *Parent = nullptr);

protected:
    // Drops the rovat label and the serial-number controls; with
    // MoveThumbnail the thumbnail takes the rovat label's place.
    void DropRovatNumbering(bool MoveThumbnail);
    // The thumbnail and the page's section state follow Handler.
    void FollowHandler(IvkXMLHandlerComponent *Handler);
    void FinishLayout(int Bottom);

    int FTop = 8;
};

class TvkAdatlap1B : public TvkDataSheetPage
{
    VK_STRIPE_CLASS(TvkAdatlap1B)
public:
    explicit TvkAdatlap1B(QWidget *Parent = nullptr);
    void AssignControls() override;

    TvkFirmRegNo *vkNévfoglalásiHatározat = nullptr;
    TvkCheckBox *vkSzerződésminta = nullptr;
    TvkFirmRegNo *vkCégjegyzékszám = nullptr;
    TvkCheckBox *vkÁtalakulásNapja = nullptr;
    TvkCheckBox *vkOnlineEljárás = nullptr;
};

class TvkAdatlap1V1 : public TvkDataSheetPage
{
    VK_STRIPE_CLASS(TvkAdatlap1V1)
public:
    explicit TvkAdatlap1V1(QWidget *Parent = nullptr);
    void AssignControls() override;

    TvkFirmRegNo *vkCégjegyzékszám = nullptr;
    QPointer<TvkInfo> vkInfo;
};

// 1V2 to 1V6: one control bound to the page's handler.
class TvkAdatlap1V2 : public TvkDataSheetPage
{
    VK_STRIPE_CLASS(TvkAdatlap1V2)
public:
    explicit TvkAdatlap1V2(QWidget *Parent = nullptr);
    void AssignControls() override;

    TvkFirmRegNo *vkNévfoglalásiHatározat = nullptr;
};

class TvkSingleBoxDataSheetPage : public TvkDataSheetPage
{
public:
    TvkSingleBoxDataSheetPage(const QString &Caption, const QStringList &Hint, QWidget *Parent);
    void AssignControls() override;

    TvkCheckBox *vkBox = nullptr;
};

class TvkAdatlap1V3 : public TvkSingleBoxDataSheetPage
{
    VK_STRIPE_CLASS(TvkAdatlap1V3)
public:
    explicit TvkAdatlap1V3(QWidget *Parent = nullptr);
};

class TvkAdatlap1V4 : public TvkSingleBoxDataSheetPage
{
    VK_STRIPE_CLASS(TvkAdatlap1V4)
public:
    explicit TvkAdatlap1V4(QWidget *Parent = nullptr);
};

// Its box sets the change-date mode of the page's document: 2 ticked, 1 not.
class TvkAdatlap1V5 : public TvkSingleBoxDataSheetPage
{
    VK_STRIPE_CLASS(TvkAdatlap1V5)
public:
    explicit TvkAdatlap1V5(QWidget *Parent = nullptr);

private:
    void BoxChanged(vk::Object *Sender);
};

class TvkAdatlap1V6 : public TvkSingleBoxDataSheetPage
{
    VK_STRIPE_CLASS(TvkAdatlap1V6)
public:
    explicit TvkAdatlap1V6(QWidget *Parent = nullptr);
};

class TvkAdatlap1V7 : public TvkDataSheetPage
{
    VK_STRIPE_CLASS(TvkAdatlap1V7)
public:
    explicit TvkAdatlap1V7(QWidget *Parent = nullptr);
    void AssignControls() override;

    TvkCheckBox *vkRtTőzsdeiBevezetés = nullptr;
    TvkCheckBox *vkRtTőzsdeiBevezetésIgazolása = nullptr;
    TvkCheckBox *vkOnlineEljárás = nullptr;
};

class TvkAdatlap2 : public TvkDataSheetPage
{
    VK_STRIPE_CLASS(TvkAdatlap2)
public:
    explicit TvkAdatlap2(QWidget *Parent = nullptr);
    void AssignControls() override;

    TvkMemo *vkMemoNév = nullptr;
    QPointer<TvkInfo> vkInfo;
};

class TvkAdatlap3 : public TvkDataSheetPage
{
    VK_STRIPE_CLASS(TvkAdatlap3)
public:
    explicit TvkAdatlap3(QWidget *Parent = nullptr);
    void AssignControls() override;

    TvkAddress *vkAddress = nullptr;
};

// The fee page of a registration (5B) or a change (5V).
class TvkAdatlap5 : public TvkSection
{
public:
    TvkAdatlap5(const QString &Text, QWidget *Parent);
    void AssignControls() override;

    Uvk4XMLGenerator::TAdatlapBaseBV *Adatlap = nullptr;
    TvkLabel *lblText = nullptr;
    TvkNumEdit *vkKöltségtérítés = nullptr;
    TvkNumEdit *vkIlleték = nullptr;
};

class TvkAdatlap5B : public TvkAdatlap5
{
    VK_STRIPE_CLASS(TvkAdatlap5B)
public:
    explicit TvkAdatlap5B(QWidget *Parent = nullptr);
};

class TvkAdatlap5V : public TvkAdatlap5
{
    VK_STRIPE_CLASS(TvkAdatlap5V)
public:
    explicit TvkAdatlap5V(QWidget *Parent = nullptr);
};

class TvkAdatlap8 : public TvkSection
{
    VK_STRIPE_CLASS(TvkAdatlap8)
public:
    explicit TvkAdatlap8(QWidget *Parent = nullptr);
    ~TvkAdatlap8() override;
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;

    Uvk4XMLGenerator::TAdatlapBejegyzés *AdatlapBejegyzés = nullptr;
    IvkXMLHandlerComponent *ÁFANyilatkozat = nullptr;
    TvkStatusThumbnail *vkStatusThumbnail1 = nullptr;
    TvkRadioButtonGroup *vkAPont = nullptr;
    // The boxes in binding order, with their element names.
    QList<std::pair<QString, TvkCheckBox *>> Boxes;
};

// The small-business-tax box: fillable only for some company forms; for the
// others it can be cleared but never ticked.
class TvkAdatlap8C : public TvkSection
{
    VK_STRIPE_CLASS(TvkAdatlap8C)
public:
    explicit TvkAdatlap8C(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;

    static bool FillableFor(TFirmTypeID FirmTypeID);

    Uvk4XMLGenerator::TAdatlapBejegyzés *AdatlapBejegyzés = nullptr;
    TFirmTypeID FirmTypeID = 0;
    TvkCheckBox *vkIPont = nullptr;

private:
    void MakeNonFillable();
};

class TvkAdatlap8T : public TvkSection
{
    VK_STRIPE_CLASS(TvkAdatlap8T)
public:
    explicit TvkAdatlap8T(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;

    Uvk4XMLGenerator::TAdatlapBejegyzés *AdatlapBejegyzés = nullptr;
    TvkCheckBox *vkMPont1 = nullptr;
    TvkCheckBox *vkMPont2 = nullptr;
};

class TvkAdatlap9 : public TvkSection
{
    VK_STRIPE_CLASS(TvkAdatlap9)
public:
    explicit TvkAdatlap9(QWidget *Parent = nullptr);
    void AssignControls() override;

    TvkLabel *lblMelléklet = nullptr;
    TvkStatusThumbnail *vkStatusThumbnail1 = nullptr;
    TvkEdit *vkNév = nullptr;
    TvkZipNoHandler *vkIrsz = nullptr;
    TvkEdit *vkHely = nullptr;
    TvkEdit *vkTerület = nullptr;
    TvkEdit *vkHsz = nullptr;
    TvkEdit *vkEmail = nullptr;
    TvkEdit *vkTelefon = nullptr;
    TvkEdit *vkMunkáltató = nullptr;
    TvkEdit *vkKamarai = nullptr;
};
