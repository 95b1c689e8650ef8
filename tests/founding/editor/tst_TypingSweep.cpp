// Every field of a founding document keeps what is typed in it: a text of its
// own typed into every text box, memo and number field and a street of its own
// into every address line (through the line's editor) of a document of every
// form, new and filled, and the window saved: every text the window shows is in the saved file.

#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LOAddressInput.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "platform/widgets/FileDialogs.h"
#include "support/TypingSweep.h"

#include <QApplication>
#include <QTest>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

bool IsAddressLine(const QWidget *W)
{
    return dynamic_cast<const TvkLOAddressInput *>(W) != nullptr;
}

struct TSweepCase
{
    const char *Name;
    TLOType Form;
    // A filled document of the fixtures; nil: a new one of the form.
    const char *Fixture = nullptr;
};

void PrintTo(const TSweepCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TSweepCase CSweepCases[] = {
    {"NewBt", tlotBtTársaságiSzerződés},
    {"NewKft", tlotKftTársaságiSzerződés},
    {"NewOneMemberKft", tlotEgyszemélyesKftAlapítóOkirat},
    {"NewZrt", tlotZrtAlapszabály},
    {"NewOneMemberZrt", tlotEgyszemélyesZrtAlapszabály},
    {"NewKkt", tlotKKTTársaságiSzerződés},
    {"NewEc", tlotEgyéniCégAlapítóOkirat},
    {"NewExecutorsOffice", tlotVégrehajtóiIrodaAlapítóOkirat},
    {"NewOneMemberExecutorsOffice", tlotEszVégrehajtóiIrodaAlapítóOkirat},
    {"FilledBt", tlotBtTársaságiSzerződés, "bt"},
    {"FilledKft", tlotKftTársaságiSzerződés, "kft"},
    {"FilledOneMemberKft", tlotEgyszemélyesKftAlapítóOkirat, "ekft"},
    {"FilledZrt", tlotZrtAlapszabály, "zrt"},
    {"FilledOneMemberZrt", tlotEgyszemélyesZrtAlapszabály, "ezrt"},
    {"FilledKkt", tlotKKTTársaságiSzerződés, "kkt"},
    {"FilledEc", tlotEgyéniCégAlapítóOkirat, "ec"},
    {"FilledExecutorsOffice", tlotVégrehajtóiIrodaAlapítóOkirat, "vhi"},
    {"FilledOneMemberExecutorsOffice", tlotEszVégrehajtóiIrodaAlapítóOkirat, "evhi"},
};

class FoundingTypingSweep : public ::testing::TestWithParam<TSweepCase>
{
protected:
    vktest::GoOnPresenter m_Messages;
    QTemporaryDir m_Dir;
};

} // namespace

TEST_P(FoundingTypingSweep, EveryTextTypedAndShownIsInTheSavedFile)
{
    auto Window = NewWindow();
    if (const char *Fixture = GetParam().Fixture)
        ASSERT_TRUE(Window->OpenFile(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-%1.xml").arg(QLatin1String(Fixture))));
    else
        ASSERT_TRUE(Window->NewEmptyDocument(GetParam().Form));
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    QApplication::setActiveWindow(Window.get());
    Window->HandleEvents(true);

    vktest::CheckEveryTypedTextIsSaved(
        {.Window = Window.get(),
         .Paper = Window->OiletPaperLO,
         .ScrollIntoView = [&Window](QWidget *W) { Window->OiletPaperLO->AutoScrollInView(W); },
         .IsAddressLine = IsAddressLine,
         .LineOf = [&Window](QWidget *Line) {
             return LineOf(*Window, static_cast<TvkLOAddressInput *>(Line), nullptr);
         }},
        [&]() -> vk::xml::DocumentPtr {
            const QString Saved = m_Dir.filePath(u"saved.xml"_s);
            vk::setSaveFileHook([Saved](const vk::SaveFileRequest &) { return Saved; });
            const bool Written = Window->SaveFileAs();
            vk::setSaveFileHook({});
            const vk::xml::ParseResult Read = vk::xml::Document::load(Saved);
            return Written && Read ? Read.document : nullptr;
        });
    Window->HandleEvents(false);
    Window->StoreCurrentXML();
}

INSTANTIATE_TEST_SUITE_P(NineForms, FoundingTypingSweep, ::testing::ValuesIn(CSweepCases),
                         [](const ::testing::TestParamInfo<TSweepCase> &Info) { return std::string(Info.param.Name); });
