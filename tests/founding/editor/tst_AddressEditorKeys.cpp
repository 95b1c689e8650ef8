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

#include <iterator>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// The eleven parts of an address, country to door.
QString TCím::*const CParts[] = {&TCím::Ország,  &TCím::Irsz,   &TCím::Hely,      &TCím::Kerület,
                                 &TCím::Terület, &TCím::Jelleg, &TCím::Hsz,       &TCím::Épület,
                                 &TCím::Lépcsőház, &TCím::Szint, &TCím::Ajtó};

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

vktest::TAddressLine LineOf(TvkVisualLODoc &Window, TvkLOAddressInput *Input, QWidget *Away)
{
    vktest::TAddressLine Line = vktest::LineOnPaper(
        Window, [&Window](QWidget *W) { Window.OiletPaperLO->AutoScrollInView(W); }, Input->vkmemAddress,
        [Input]() -> QWidget * { return Input->Editor(); }, Away);
    Line.Controls = [](QWidget *Opened) {
        auto *E = static_cast<TvkLOAddressEdit *>(Opened);
        return vktest::TAddressEditorControls{E,
                                              E->vkedtwlCimek,
                                              E->vkedtwlOrszagkod,
                                              E->vkedtIrsz,
                                              E->vkedtKozterulet,
                                              E->btnOK,
                                              E->btnCancel};
    };
    Line.Parts = [Input] {
        TCím A;
        Input->GetAddress()->GetCím(A);
        QStringList Texts;
        for (QString TCím::*Part : CParts)
            Texts << A.*Part;
        return Texts;
    };
    Line.PutBack = [&Window, Input](const QStringList &P) {
        TCím A;
        for (qsizetype K = 0; K < std::size(CParts); ++K)
            A.*CParts[K] = P.value(K);
        Input->GetAddress()->SetCím(A);
        Input->UpdateMemo();
        Window.vkDocument()->StoreCurrentXML();
    };
    Line.Line = [Input] { return Input->vkmemAddress->GetText(); };
    Line.Modified = [&Window] { return Window.vkDocument()->IsDocumentModified(); };
    return Line;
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
