// "Címszerkesztés..." of a founding document answers Esc and Enter as its
// "Mégse" and "OK" buttons, and copies every known address chosen from its
// list as the list showed it: on the seat and on a member's line of a Zrt
// and a Bt deed, every press and key through the window system.

#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"

#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "support/AddressEditorDriver.h"

#include <QApplication>
#include <QTest>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

TvkLOAddressInput *InputAt(QWidget &Window, const QString &PathEnd)
{
    // The input declares no meta-object of its own: found by its class.
    for (QWidget *Child : Window.findChildren<QWidget *>())
        if (auto *Input = dynamic_cast<TvkLOAddressInput *>(Child);
            Input && Input->GetAddress() && Input->isVisibleTo(&Window)
            && vktest::ElementPath(Input->GetAddress()->GetXMLNode()).endsWith(PathEnd))
            return Input;
    return nullptr;
}

} // namespace

TEST(FoundingAddressEditorKeys, EscEnterAndEveryKnownAddressChoiceDoWhatTheButtonsAndTheListSay)
{
    struct TForm
    {
        const char16_t *Fixture;
        const char16_t *MemberPath;
    };
    const TForm Forms[] = {
        {u"ezrt-typical", u"Részvényes/SzemélyAdatok/TermészetesSzemély/Lakcím/TagoltCím"},
        {u"bt-typical", u"Beltagok/Tag/SzemélyAdatok/TermészetesSzemély/Lakcím/TagoltCím"},
    };
    for (const TForm &F : Forms) {
        const QString Fixture = QString::fromUtf16(F.Fixture);
        SCOPED_TRACE(Fixture.toStdString());
        vktest::ScriptedPresenter Messages;
        auto Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(QStringLiteral(VK_FIXTURES_DIR "/founding/") + Fixture + u".xml"_s));
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        QApplication::setActiveWindow(Window.get());
        QWidget *Away = vktest::PlainEditOutside(
            *Window, [](const QWidget *W) { return dynamic_cast<const TvkLOAddressInput *>(W) != nullptr; });
        ASSERT_NE(Away, nullptr);
        for (const QString &PathEnd : {u"ÁltalánosAdatok/Székhely/TagoltCím"_s, QString::fromUtf16(F.MemberPath)}) {
            SCOPED_TRACE(PathEnd.toStdString());
            TvkLOAddressInput *Input = InputAt(*Window, PathEnd);
            ASSERT_NE(Input, nullptr);
            vktest::CheckAddressEditorKeysAndChoices(LineOf(*Window, Input, Away));
        }
        Window->vkDocument()->StoreCurrentXML();
        Window->close();
    }
}
