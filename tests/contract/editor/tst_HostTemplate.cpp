/*
 * Makes a Kft template file with one window, then opens it in the host document and follows it
 * until it is closed. The host gives out the embedded window as an IvkDocumentWindow, through
 * which the countersigner's data is handed over, while the stored result is read from the
 * template's own handlers. The scripted presenter stands in for the user, so each message is
 * announced before the call that raises it.
 */
#include "ContractTemplateDocumentWindow.h"
#include "ContractEditorTestSupport.h"
#include "support/ScriptedPresenter.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UsrMessages.h"
#include "shell/UVisualDocument.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace szmtest;
using namespace Qt::StringLiterals;

// The host opens a Kft template on its "Szerződésminta" page and hands the
// lawyer's countersignature to it; closing a changed template asks to save.
TEST(HostTemplateTest, HostOpensAKftTemplateAndAsksOnClose)
{
    RegisterContractTemplateDocumentWindow();
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(u"kft.xml"_s);
    {
        // The inner scope ends the window and its save answer before the host opens the file.
        auto Window = NewWindow();
        Window->NewEmptyDocument(vkSZMKft);
        TSaveAnswer Answer(Path);
        ASSERT_TRUE(Window->SaveFileAs());
    }
    vktest::ScriptedPresenter Presenter;
    Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    TvkVisualDocument Host;
    ASSERT_TRUE(Host.OpenSZM(Path));
    ASSERT_TRUE(Host.IsSZMDocumentOpen());
    EXPECT_EQ(Host.ActivePage(), Host.TabSheet2);
    IvkDocumentWindow *Window = Host.vkVisualSZMDoc();
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->Widget()->parentWidget(), Host.TabSheet2);

    TCounterSigner Signer;
    Signer.LawyerName = u"Dr. Példa Péter"_s;
    Signer.LawyerLocation = u"Budapest"_s;
    Signer.CountersignLocation = u"Budapest"_s;
    Signer.CountersignDate = u"2026. december 12."_s;
    Signer.LawyerID = u"12345"_s;
    Window->FillCounterSigner(Signer);
    // The interface does not reach the template's handlers, so the widget is cast to its concrete
    // class.
    auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Window->Widget());
    ASSERT_NE(Template, nullptr);
    auto *Ellenjegyezte = Template->Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte;
    // The node holds the name in an encoded form: its raw text is not the name, while DecodedText
    // contains it.
    const QString Stored = Ellenjegyezte->GetXMLNode().peekText();
    EXPECT_FALSE(Stored.isEmpty());
    EXPECT_NE(Stored, Signer.LawyerName);
    EXPECT_TRUE(Ellenjegyezte->DecodedText().contains(Signer.LawyerName)) << Ellenjegyezte->DecodedText().toStdString();

    // Filling in the countersigner changed the document, hence the question. Answering No still
    // lets the close succeed.
    Presenter.expect(QString::fromUtf16(SAskSaveChanges).replace(u"%s"_s, Path), vk::No);
    EXPECT_TRUE(Host.CloseSZMDocument());
    EXPECT_FALSE(Host.IsSZMDocumentOpen());
}
