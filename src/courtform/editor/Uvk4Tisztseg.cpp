/*
 * Draws the offices as two columns of choices and keeps two hidden edits in step with them.
 * Loading runs from model to screen: SetNodeHandler attaches the hidden edits to the element's two
 * children, then ReadOffice ticks the choice whose text equals the hidden one. A click or typing
 * runs the other way through WriteBack and WriteOffice, after which ShowErrors asks the model
 * again. FLoading marks the stretches in which the code itself changes controls, so that their
 * events are not written back.
 */
#include "Uvk4Tisztseg.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/ScreenTabOrder.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4RadioButton.h"

using namespace Uvk4XMLGenerator;

namespace {

const char16_t *const CExecutive[] = {u"intézőbizottsági tag", u"ügyvezető",           u"vezérigazgató",
                                      u"igazgatósági tag",     u"igazgatótanácsi tag", u"igazgató elnök",
                                      u"igazgatóság elnöke"};
const char16_t *const COther[] = {u"cégvezető",        u"tag",          u"végelszámoló",
                                  u"más munkavállaló", u"felügyelőbiztos", u"felszámoló"};
constexpr int CRow = 24;
constexpr int COtherLeft = 330;
// Start of the stored value of a typed office. WriteOffice puts a colon and a blank after it,
// seven characters in all, and ReadOffice counts on that length when it cuts the name out.
const QString CEgyéb = QStringLiteral("egyéb");

QString TrimBlanks(const QString &Text)
{
    return Text.trimmed();
}

} // namespace

TvkTisztseg::TvkTisztseg(QWidget *Parent) : TvkStripe(Parent)
{
    auto *Heading = new TvkLabel(QStringLiteral("Vezető tisztségviselő"), this);
    Heading->setGeometry(0, 0, 300, 20);
    Group = new TvkRadioButtonGroup(this);
    int Y = 24;
    for (const char16_t *Caption : CExecutive) {
        auto *Box = new TvkCheckBox(this);
        Box->SetCaption(QString::fromUtf16(Caption));
        Box->SetTxtChecked(QString::fromUtf16(Caption));
        Box->setGeometry(0, Y, 300, CRow - 2);
        Box->SetRadioButtonGroup(Group);
        FVezetőTisztségviselőCbList.append(Box);
        Y += CRow;
    }
    cbEgyéb1 = new TvkCheckBox(this);
    cbEgyéb1->SetCaption(QStringLiteral("egyéb:"));
    // Not a text that WriteOffice stores: it handles this box apart from the listed members and
    // writes the typed name instead.
    cbEgyéb1->SetTxtChecked(QStringLiteral("egyéb1"));
    cbEgyéb1->setGeometry(0, Y, 80, CRow - 2);
    cbEgyéb1->SetRadioButtonGroup(Group);
    edEgyéb1 = new TvkEdit(this);
    edEgyéb1->SetMaxLength(57);
    edEgyéb1->setGeometry(84, Y - 2, 230, TvkEdit::CDefaultHeight);
    const int Bottom1 = Y + CRow;

    Y = 24;
    for (const char16_t *Caption : COther) {
        auto *Button = new TvkRadioButton(this);
        Button->SetCaption(QString::fromUtf16(Caption));
        Button->SetTxtChecked(QString::fromUtf16(Caption));
        Button->setGeometry(COtherLeft, Y, 300, CRow - 2);
        Button->SetRadioButtonGroup(Group);
        FTisztségviselőRbList.append(Button);
        Y += CRow;
    }
    rbEgyéb2 = new TvkRadioButton(this);
    rbEgyéb2->SetCaption(QStringLiteral("egyéb:"));
    rbEgyéb2->SetTxtChecked(QStringLiteral("egyéb2"));
    rbEgyéb2->setGeometry(COtherLeft, Y, 80, CRow - 2);
    rbEgyéb2->SetRadioButtonGroup(Group);
    edEgyéb2 = new TvkEdit(this);
    edEgyéb2->SetMaxLength(57);
    edEgyéb2->setGeometry(COtherLeft + 84, Y - 2, 220, TvkEdit::CDefaultHeight);

    // The model's children are bound to these edits and not to the boxes, because the text of one
    // child is spread over a whole column of choices.
    edVezetőTisztségviselő = new TvkEdit(this);
    edVezetőTisztségviselő->hide();
    edTisztségviselő = new TvkEdit(this);
    edTisztségviselő->hide();
    resize(640, std::max(Bottom1, Y + CRow) + 4);
    // Two lists side by side: Tab goes down the executive offices, then down
    // the other offices, not across the rows of the two.
    vk::KeepTabOrderAsMade(this);

    const TNotifyEvent Write(this, [this](vk::Object *) { WriteBack(); });
    for (TCRBase *Member : ExecutiveMembers() + OtherMembers())
        if (Member != cbEgyéb1 && Member != rbEgyéb2)
            Member->SetOnClick(Write);
    edEgyéb1->SetOnChange(Write);
    edEgyéb2->SetOnChange(Write);
    for (auto [Other, Edit] : {std::pair<TCRBase *, TvkEdit *>{cbEgyéb1, edEgyéb1}, {rbEgyéb2, edEgyéb2}}) {
        // WriteBack comes first so that the stored value follows the click. The focus then moves
        // to the name only if the edit is enabled, which UpdateOtherEdits sees to when the check
        // changes.
        Other->SetOnClick(TNotifyEvent(this, [this, Other, Edit](vk::Object *) {
            WriteBack();
            if (Other->GetChecked() && Edit->isEnabled() && Edit->isVisible())
                Edit->setFocus();
        }));
        Other->SetOnCheckChanged(TNotifyEvent(this, [this](vk::Object *) { UpdateOtherEdits(); }));
    }
    UpdateOtherEdits();
}

TvkTisztseg::~TvkTisztseg()
{
    // The model's children point to the hidden edits, which Qt deletes along with this widget, so
    // the links must be cut while the edits still exist. The bound element has to be alive here
    // too.
    Unbind();
}

QList<TCRBase *> TvkTisztseg::ExecutiveMembers() const
{
    QList<TCRBase *> Result;
    for (TvkCheckBox *Box : FVezetőTisztségviselőCbList)
        Result.append(Box);
    return Result;
}

QList<TCRBase *> TvkTisztseg::OtherMembers() const
{
    QList<TCRBase *> Result;
    for (TvkRadioButton *Button : FTisztségviselőRbList)
        Result.append(Button);
    return Result;
}

void TvkTisztseg::Unbind()
{
    if (!FTisztség)
        return;
    // Only a link to our own edit is cut; a control attached to the child by someone else in the
    // meantime stays.
    if (FTisztség->VezetőTisztségviselő &&
        FTisztség->VezetőTisztségviselő->GetXMLInputControl() == static_cast<IvkXMLInputControl *>(edVezetőTisztségviselő))
        FTisztség->VezetőTisztségviselő->SetXMLInputControl(nullptr);
    if (FTisztség->Tisztségviselő &&
        FTisztség->Tisztségviselő->GetXMLInputControl() == static_cast<IvkXMLInputControl *>(edTisztségviselő))
        FTisztség->Tisztségviselő->SetXMLInputControl(nullptr);
    FTisztség = nullptr;
}

void TvkTisztseg::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    FLoading = true;
    try {
        Unbind();
        TvkStripe::SetNodeHandler(Value);
        FTisztség = Value ? dynamic_cast<TTisztség *>(Value->GetComponent()) : nullptr;
        if (FTisztség) {
            if (FTisztség->VezetőTisztségviselő)
                FTisztség->VezetőTisztségviselő->SetXMLInputControl(edVezetőTisztségviselő);
            if (FTisztség->Tisztségviselő)
                FTisztség->Tisztségviselő->SetXMLInputControl(edTisztségviselő);
            // The hidden edits have to be attached by now, since ReadOffice takes the value from
            // their text.
            ReadOffice(OtherMembers(), rbEgyéb2, edEgyéb2, edTisztségviselő);
            ReadOffice(ExecutiveMembers(), cbEgyéb1, edEgyéb1, edVezetőTisztségviselő);
        }
        UpdateOtherEdits();
        ShowErrors();
    } catch (...) {
        // Without this reset a failed load would leave the flag set, and WriteBack would ignore
        // the user from then on.
        FLoading = false;
        throw;
    }
    FLoading = false;
}

void TvkTisztseg::ReadOffice(const QList<TCRBase *> &Members, TCRBase *Other, TvkEdit *OtherEdit, TvkEdit *Hidden)
{
    const QString Value = Hidden->GetText();
    for (TCRBase *Member : Members)
        Member->SetChecked(Member->GetTxtChecked() == Value);
    const bool IsOther = Value.startsWith(CEgyéb);
    if (IsOther || Other->GetChecked())
        Other->SetChecked(IsOther);
    // "egyéb: titkár" gives "titkár" from index 7, while a bare "egyéb: " is exactly seven long
    // and leaves the name empty.
    if (IsOther && Value.size() > 7)
        OtherEdit->SetText(TrimBlanks(Value.mid(7)));
    else
        OtherEdit->SetText(QString());
}

void TvkTisztseg::WriteOffice(const QList<TCRBase *> &Members, TCRBase *Other, TvkEdit *OtherEdit, TvkEdit *Hidden)
{
    // The first ticked member decides. WriteBack runs this for both columns, so a choice in one
    // column also empties the hidden text of the other.
    for (TCRBase *Member : Members)
        if (Member->GetChecked()) {
            Hidden->SetText(Member->GetTxtChecked());
            return;
        }
    if (Other->GetChecked())
        Hidden->SetText(CEgyéb + QStringLiteral(": ") + TrimBlanks(OtherEdit->GetText()));
    else
        Hidden->SetText(QString());
}

void TvkTisztseg::WriteBack()
{
    // Events raised while a value is being read in would otherwise store a half-set choice over
    // it.
    if (FLoading)
        return;
    FLoading = true;
    try {
        WriteOffice(ExecutiveMembers(), cbEgyéb1, edEgyéb1, edVezetőTisztségviselő);
        WriteOffice(OtherMembers(), rbEgyéb2, edEgyéb2, edTisztségviselő);
    } catch (...) {
        FLoading = false;
        throw;
    }
    FLoading = false;
    ShowErrors();
}

void TvkTisztseg::ShowErrors()
{
    const bool Error1 = cbEgyéb1->GetChecked() && FTisztség && FTisztség->VezetőTisztségOtherError();
    edEgyéb1->ShowXMLError(Error1, Error1 ? QString::fromUtf16(SEgyébVezetőTisztségKötelező) : QString());
    const bool Error2 = rbEgyéb2->GetChecked() && FTisztség && FTisztség->TisztségOtherError();
    edEgyéb2->ShowXMLError(Error2, Error2 ? QString::fromUtf16(SEgyébTisztségKötelező) : QString());
}

void TvkTisztseg::UpdateOtherEdits()
{
    for (auto [Other, Edit] : {std::pair<TCRBase *, TvkEdit *>{cbEgyéb1, edEgyéb1}, {rbEgyéb2, edEgyéb2}}) {
        const bool Enabled = Other->GetChecked();
        Edit->setEnabled(Enabled);
        if (!Enabled && !Edit->GetText().isEmpty()) {
            // The old flag is put back, not simply cleared, because this also runs inside
            // SetNodeHandler, where loading must go on afterwards.
            const bool Loading = FLoading;
            FLoading = true;
            Edit->SetText(QString());
            FLoading = Loading;
        }
    }
}
