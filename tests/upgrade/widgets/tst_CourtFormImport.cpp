// The court-form window's import with the real converter and dialog: the
// extract becomes a change request of the entries ticked in the dialog.

#include "courtform/editor/UVisualFirmDoc.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "platform/widgets/ModalRunner.h"
#include "support/ScriptedPresenter.h"
#include "upgrade/widgets/UCourtFormExtractImport.h"
#include "upgrade/widgets/UFrmConvertGUI.h"

#include "courtform/editor/UCourtFormImport.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Opens an extract in the court-form window twice, once accepting the selection dialog and once
// cancelling it, with a modal hook acting as the user. The import is installed first, then
// OpenAndConvertFile brings up the dialog, and the window's document, mode and page list show what
// came of it.
const QString SExtract = QStringLiteral(VK_FIXTURES_DIR "/upgrade/extract-a-kft.xml");

// The hook and the import are global, so they are reset on scope exit, even when an ASSERT leaves
// the test early.
struct TModalHookGuard
{
    ~TModalHookGuard()
    {
        vk::setModalHook({});
        SetCourtFormImport(nullptr);
    }
};

} // namespace

TEST(CourtFormImport, TickedEntriesBecomeAChangeRequestCancelLeavesTheWindowEmpty)
{
    // The dialog caption checked below begins with this name.
    QCoreApplication::setApplicationName(QStringLiteral("Vendrik"));
    TModalHookGuard guard;
    InstallCourtFormExtractImport();
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        QString caption;
        // The hook refers to caption, which lives for one pass, so each pass sets its own.
        vk::setModalHook([&](QDialog &dialog) {
            caption = dialog.windowTitle();
            auto *convert = dynamic_cast<TFrmConvertGUI *>(&dialog);
            // Another dialog, or an OK button still disabled, is rejected, so the test fails on
            // its checks instead of waiting for input.
            if (!convert)
                return int(QDialog::Rejected);
            if (!accept)
                return int(QDialog::Rejected);
            convert->BitBtn1()->click(); // tick all
            if (!convert->BtnOK()->isEnabled())
                return int(QDialog::Rejected);
            convert->BtnOK()->click();
            return convert->result();
        });
        vktest::ScriptedPresenter presenter;
        TvkVisualFirmDoc window;
        window.resize(1200, 800);
        EXPECT_EQ(window.OpenAndConvertFile(SExtract), accept);
        EXPECT_EQ(caption, QStringLiteral("Vendrik - változás kiválasztása"));
        if (accept) {
            ASSERT_NE(window.GetvkDocument(), nullptr);
            EXPECT_EQ(window.GetDocumentMode(), dmChange);
            EXPECT_TRUE(window.GetvkDocument()->IsDocumentModified());
            EXPECT_FALSE(window.PageListItems().isEmpty());
            const QString text = window.GetvkDocument()->GetXMLDocument()->toString();
            EXPECT_TRUE(text.contains(QStringLiteral("Alfa Kft."))) << qPrintable(text.left(400));
        } else {
            EXPECT_EQ(window.GetvkDocument(), nullptr);
            EXPECT_TRUE(window.PageListItems().isEmpty());
        }
    }
}
