// The vkbench verb that makes filled contract templates: a new template of a
// form in the contract-template window, every bound control of every built
// chapter filled as a user would (figures, texts, the first choice of each
// choice group, addresses), then saved through the window's Save As. The
// fixtures tests/fixtures/contract/filled-N.xml are made with it; chapters
// built later are filled by the same run. See README.md.

#include "VkBench.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/UVisualSZMDoc.h"
#include "contract/editor/Uvk4CheckText.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"

#include "platform/MessagePresenter.h"
#include "platform/widgets/FileDialogs.h"

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>

#include <memory>

using namespace vkbench;
using namespace Uvk4SZM;

namespace {

// Installs itself on construction and puts the previous presenter back on destruction, so
// lifetimes of such objects must nest. Every request is answered with its default button, so no
// box waits for a user.
class TQuietPresenter final : public vk::MessagePresenter
{
public:
    // The previous presenter is read in the initialiser, before the body replaces it; the other
    // way round the object would remember itself.
    TQuietPresenter() : FPrevious(vk::messagePresenter()) { vk::setMessagePresenter(this); }
    ~TQuietPresenter() override { vk::setMessagePresenter(FPrevious); }
    vk::MessageButton present(const vk::MessageRequest &Request) override
    {
        Out(QStringLiteral("box: ") + OneLine(Request.text));
        return Request.defaultButton;
    }

private:
    vk::MessagePresenter *FPrevious;
};

// The first handler a control is bound to; null when unbound.
IvkXMLHandlerComponent *BoundTo(const TvkXMLInputControlBase *Control)
{
    const TTextChangeNotificationList &List = Control->GetTextChangeNotificationList();
    return List.Count() > 0 ? List.Items(0) : nullptr;
}

// The checks run from special to general: currency, date, then a numbered text. A date is
// recognised by the handler's type or by the element name's ending; number 40 gives 1 + 40 % 28 =
// 13, so 2027-01-13.
QString SampleText(IvkXMLHandlerComponent *Handler, int Number)
{
    const QString Element = Handler->GetXMLNode().localName();
    if (Element == QStringLiteral("Pénznem") || Element.endsWith(QStringLiteral("Pénznem")))
        return QStringLiteral("Ft");
    static const QRegularExpression Date(QStringLiteral("(Idő|Ideje|Kezdete|Vége|Határidő)$"));
    if (dynamic_cast<TDátum *>(Handler->GetComponent()) || Date.match(Element).hasMatch())
        return QStringLiteral("2027-01-%1").arg(1 + Number % 28, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Minta %1 %2").arg(Element).arg(Number);
}

// Hely decides whether the address counts as empty: if it already has text, or is missing, nothing
// is touched.
void FillAddress(TvkSZM_Address_field *Field)
{
    TSZM_TagoltCím *Cím = Field->TagoltCím();
    if (!Cím || !Cím->Hely || !Cím->Hely->GetXMLNode().peekText().isEmpty())
        return;
    const std::pair<TvkParentedInputNH *, const char16_t *> Parts[] = {
        {Cím->Irsz, u"1011"}, {Cím->Hely, u"Budapest"}, {Cím->Terület, u"Fő"}, {Cím->Jelleg, u"utca"}, {Cím->Hsz, u"1"}};
    // Parts may be null, and those are left out.
    for (const auto &[Part, Text] : Parts)
        if (Part)
            Part->SetXMLNodeText(QString::fromUtf16(Text));
    // The texts went straight to the XML handlers and not through the field, so its memo is
    // brought up to date afterwards.
    Field->UpdateMemo();
}

// Fills every bound, empty control below Root in creation order.
void FillControls(QWidget *Root, int &Number)
{
    // A choice may remove or rebuild rows: every object is looked at only while it lives.
    QList<QPointer<QObject>> Objects;
    for (QObject *Object : Root->findChildren<QObject *>())
        Objects.append(Object);
    // The list is a snapshot: controls that appear during the loop are not visited, and those
    // destroyed meanwhile turn into null pointers and are skipped.
    for (const QPointer<QObject> &Pointer : Objects) {
        QObject *Object = Pointer.data();
        if (!Object)
            continue;
        // Counts every living object, filled or not, and carries on from chapter to chapter
        // through the reference. The numbers in the sample texts therefore have gaps but differ
        // between controls.
        ++Number;
        if (auto *Field = dynamic_cast<TvkSZM_Address_field *>(Object)) {
            FillAddress(Field);
        } else if (auto *Group = dynamic_cast<TvkCheckTextGroup *>(Object)) {
            // The first member is clicked only when the group is bound and no member is checked,
            // so an existing choice is kept. Clicking takes the control's own path instead of
            // writing to the XML.
            const QList<TvkCheckText *> Members = Group->Members();
            bool Chosen = false;
            for (TvkCheckText *Member : Members)
                Chosen = Chosen || Member->Checked();
            if (BoundTo(Group) && !Chosen && !Members.isEmpty())
                Members.first()->Click();
        } else if (auto *Figures = dynamic_cast<TvkNumEdit *>(Object)) {
            if (BoundTo(Figures) && Figures->isEnabled() && Figures->GetText().isEmpty())
                Figures->SetText(Figures->GetDecimalPointAllowed() ? QStringLiteral("25") : QStringLiteral("3000000"));
        } else if (auto *Edit = dynamic_cast<TvkEdit *>(Object)) {
            if (IvkXMLHandlerComponent *Handler = BoundTo(Edit))
                if (Edit->isEnabled() && Edit->GetText().isEmpty())
                    Edit->SetText(SampleText(Handler, Number));
        } else if (auto *Memo = dynamic_cast<TvkMemo *>(Object)) {
            if (IvkXMLHandlerComponent *Handler = BoundTo(Memo))
                if (Memo->isEnabled() && Memo->GetText().isEmpty())
                    Memo->SetText(SampleText(Handler, Number));
        }
    }
}

int CmdFill(const QStringList &Args)
{
    bool Ok = false;
    // Args[0] is read only when the count is right; otherwise Ok stays false and the usage is
    // shown.
    const int Form = Args.size() == 2 ? Args[0].toInt(&Ok) : 0;
    if (!Ok || Form < vkSZMKft || Form > vkSZM1szZrt)
        return Usage();
    // Declared before the window so that it is destroyed after it, and boxes raised while the
    // window closes are still answered.
    TQuietPresenter Presenter;
    RegisterContractEditorStripes();
    auto Window = std::make_unique<TvkVisualSZMDoc>();
    Window->resize(1277, 900);
    Window->show();
    Window->NewEmptyDocument(static_cast<TvkSZMType>(Form));
    // Lets queued events run before the chapter list is read; the same is done after filling,
    // before the save.
    QApplication::processEvents();
    int Number = 0;
    int Filled = 0;
    // Placeholder chapters and chapters without a stripe are passed over and are not counted in
    // chapters-filled.
    for (const auto &Item : Window->ChapterItems())
        if (Item.Built && Item.Stripe) {
            FillControls(Item.Stripe, Number);
            ++Filled;
        }
    QApplication::processEvents();
    const QString Path = Args[1];
    // The hook stands in for the file dialog and returns the path from the command line, which it
    // holds as its own copy.
    vk::setSaveFileHook([Path](const vk::SaveFileRequest &) { return Path; });
    const bool Saved = Window->SaveFileAs();
    // Cleared before the result is looked at, so the hook is gone on the failure path too.
    vk::setSaveFileHook({});
    if (!Saved)
        return 1;
    Out(QStringLiteral("chapters-filled: %1").arg(Filled));
    return 0;
}

} // namespace

// The form is the same number that CmdFill checks against the first and last form constants.
VKBENCH_VERB("ct-fill", "ct-fill FORM OUT  a new contract template with every built chapter filled in the window, saved to OUT",
             CmdFill);
