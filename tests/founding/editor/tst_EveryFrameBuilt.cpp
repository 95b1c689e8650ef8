// Every stripe class that the two document windows ask for by name is
// registered: a new document and a filled file of every company form of both
// kinds lay out every chapter and every embedded frame without a stand-in.

#include "EditorTestSupport.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/USZMChapterStripes.h"
#include "contract/editor/UVisualSZMDoc.h"
#include "founding/editor/Uvk4LOEmbeddedFrame.h"
#include "founding/editor/Uvk4LOStripes.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/UStripeRegistry.h"

#include <QStringList>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// The stand-ins laid out anywhere in the window, by the class they stand for.
QStringList StandIns(const QWidget &Window)
{
    // The search goes down through all descendants of the window. Three unrelated classes can
    // stand in for a stripe, each with its own accessor for the wanted class name; a stripe that
    // is none of them adds nothing, so an empty list means only real stripes were laid out.
    QStringList Names;
    for (const TvkStripe *Stripe : Window.findChildren<TvkStripe *>()) {
        if (auto *Chapter = dynamic_cast<const TvkLOPlaceholder *>(Stripe))
            Names << Chapter->GetFrameClassName();
        else if (auto *Band = dynamic_cast<const TvkLOEmbeddedStandIn *>(Stripe))
            Names << Band->GetFrameClassName();
        else if (auto *Placeholder = dynamic_cast<const TvkSZMPlaceholderStripe *>(Stripe))
            Names << Placeholder->StandsFor();
    }
    return Names;
}

// Fixture is the prefix of the filled file's name: "kft" leads to founding/kft-full.xml.
struct TFoundingForm
{
    TLOType Type;
    const char *Fixture;
};

const TFoundingForm CFoundingForms[] = {
    {tlotBtTársaságiSzerződés, "bt"},           {tlotKftTársaságiSzerződés, "kft"},
    {tlotEgyszemélyesKftAlapítóOkirat, "ekft"}, {tlotZrtAlapszabály, "zrt"},
    {tlotEgyszemélyesZrtAlapszabály, "ezrt"},   {tlotKKTTársaságiSzerződés, "kkt"},
    {tlotEgyéniCégAlapítóOkirat, "ec"},         {tlotVégrehajtóiIrodaAlapítóOkirat, "vhi"},
    {tlotEszVégrehajtóiIrodaAlapítóOkirat, "evhi"},
};

} // namespace

TEST(EveryFrameBuiltTest, FoundingDocumentsOfEveryFormUseNoStandIn)
{
    vktest::ScriptedPresenter Messages;
    for (const TFoundingForm &Form : CFoundingForms) {
        SCOPED_TRACE(Form.Fixture);
        for (bool Filled : {false, true}) {
            SCOPED_TRACE(Filled ? "filled file" : "new document");
            // The record of missing classes lives outside the windows, so it is emptied for each
            // one; otherwise a class missing for one form would also fail the forms after it.
            ForgetMissingStripeClasses();
            auto Window = NewWindow();
            if (Filled)
                ASSERT_TRUE(Window->OpenFile(
                    QStringLiteral(VK_FIXTURES_DIR "/founding/%1-full.xml").arg(QLatin1String(Form.Fixture))));
            else
                ASSERT_TRUE(Window->NewEmptyDocument(Form.Type));
            // Three views of the same question follow: the chapter list's own flag, the widgets
            // actually laid out, and the class names the registry could not supply. The last two
            // compare with an empty list so that a failure prints the names.
            for (const auto &Item : Window->ChapterListItems())
                EXPECT_TRUE(Item.Built) << Item.Caption.toStdString() << " / " << Item.StripeClass.toStdString();
            EXPECT_EQ(StandIns(*Window), QStringList());
            EXPECT_EQ(MissingStripeClasses(), QStringList());
        }
    }
}

TEST(EveryFrameBuiltTest, ContractTemplatesOfEveryFormUseNoStandIn)
{
    RegisterContractEditorStripes();
    // The loop counts through the enumerators as integers, and the same integer names the fixture,
    // filled-%1.xml. The range from vkSZMKft to vkSZM1szZrt therefore has to stay contiguous, and
    // renumbering the forms means renaming the files.
    for (int Type = vkSZMKft; Type <= vkSZM1szZrt; ++Type) {
        SCOPED_TRACE(Type);
        for (bool Filled : {false, true}) {
            SCOPED_TRACE(Filled ? "filled file" : "new template");
            ForgetMissingStripeClasses();
            auto Window = std::make_unique<TvkVisualSZMDoc>();
            Window->resize(1277, 600);
            if (Filled) {
                // Only opening the filled file brings up the legacy format notice, so the
                // presenter that expects it lives in this branch alone.
                vktest::ScriptedPresenter Messages;
                Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
                ASSERT_TRUE(Window->OpenFile(QStringLiteral(VK_FIXTURES_DIR "/contract/filled-%1.xml").arg(Type)));
            } else {
                Window->NewEmptyDocument(TvkSZMType(Type));
            }
            // An empty chapter list would let the loop below pass without checking anything.
            ASSERT_GT(Window->ChapterItems().size(), 10);
            for (const auto &Item : Window->ChapterItems())
                EXPECT_TRUE(Item.Built) << Item.Caption.toStdString() << " / " << Item.StripeClass.toStdString();
            EXPECT_EQ(StandIns(*Window), QStringList());
            EXPECT_EQ(MissingStripeClasses(), QStringList());
        }
    }
}
