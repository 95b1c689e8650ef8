// A contract template opened in the program's window over another one, as the
// user does it with File > Open: it stands, chapter by chapter and control by
// control, where it stands when it is the first document the window shows.

#include "ChapterLayoutChecks.h"

#include "app/ContractTemplateDocumentWindow.h"
#include "contract/editor/ContractEditorRegistry.h"
#include "framework/model/UsrMessages.h"
#include "shell/ShellTestSupport.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"

#include <QApplication>
#include <QTest>

using namespace szmtest;
using namespace Qt::StringLiterals;

namespace {

struct TOverCase
{
    TvkSZMType Form;
    // The template open in the window before.
    TvkSZMType Before;
};

void PrintTo(const TOverCase &Case, std::ostream *Out)
{
    *Out << "form " << int(Case.Form) << " over form " << int(Case.Before);
}

class OpeningOverTest : public shelltest::ShellTest, public ::testing::WithParamInterface<TOverCase>
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterContractEditorStripes();
        RegisterContractTemplateDocumentWindow();
        ASSERT_TRUE(m_Dir.isValid());
        m_Window = std::make_unique<TForm1>();
        m_Window->resize(1600, 1200);
        m_Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Window.get()));
    }
    void TearDown() override
    {
        m_Window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegisterDocumentWindow(dkSzerződésminta, nullptr);
        ShellTest::TearDown();
    }

    // File > Open with Path; the template's window as it then shows.
    TvkVisualSZMDoc *Open(const QString &Path)
    {
        Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        m_Window->ActFileOpenAccept(Path);
        QApplication::processEvents();
        TvkVisualDocument *Host = m_Window->VisualDocument();
        if (!Host || !Host->IsSZMDocumentOpen())
            return nullptr;
        return dynamic_cast<TvkVisualSZMDoc *>(Host->vkVisualSZMDoc()->Widget());
    }

    QTemporaryDir m_Dir;
    shelltest::ModalScript m_Modal{[](QDialog &) { return 0; }};
    std::unique_ptr<TForm1> m_Window;
};

} // namespace

// The template opened first, then another form's template over it, then the
// first again, over the other and over itself: each time every chapter stands
// as it did when it was the first.
TEST_P(OpeningOverTest, ATemplateOpenedOverAnotherStandsAsWhenOpenedFirst)
{
    const TOverCase Case = GetParam();
    const QString Path = RealisticValuesFile(Case.Form, m_Dir);
    const QString Other = FixturePath(int(Case.Before));
    ASSERT_FALSE(Path.isEmpty());

    TvkVisualSZMDoc *First = Open(Path);
    ASSERT_NE(First, nullptr);
    const QList<TChapterPlaces> Fresh = AllChapterPlaces(*First);
    ASSERT_GT(Fresh.size(), 10);

    ASSERT_NE(Open(Other), nullptr);
    for (const char *Over : {"over another form's template", "over itself"}) {
        SCOPED_TRACE(Over);
        TvkVisualSZMDoc *Again = Open(Path);
        ASSERT_NE(Again, nullptr);
        const QList<TChapterPlaces> Now = AllChapterPlaces(*Again);
        ASSERT_EQ(Now.size(), Fresh.size());
        QStringList Differences;
        for (qsizetype I = 0; I < Now.size(); ++I)
            Differences << ChapterPlaceDifferences(Now[I], Fresh[I]);
        EXPECT_TRUE(Differences.isEmpty()) << Differences.mid(0, 25).join(u'\n').toStdString() << "\n("
                                           << Differences.size() << " in all)";
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, OpeningOverTest,
                         ::testing::Values(TOverCase{vkSZMKft, vkSZMZrt}, TOverCase{vkSZM1szKft, vkSZMKft},
                                           TOverCase{vkSZMBt, vkSZMKft}, TOverCase{vkSZMKkt, vkSZMKft},
                                           TOverCase{vkSZMEc, vkSZMKft}, TOverCase{vkSZMZrt, vkSZMKft},
                                           TOverCase{vkSZM1szZrt, vkSZMKft}));
