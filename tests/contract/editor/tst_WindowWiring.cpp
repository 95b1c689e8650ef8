#include "ContractEditorTestSupport.h"

#include "contract/editor/USZMChapterStripes.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

using namespace szmtest;
using namespace Qt::StringLiterals;

namespace {

// Stand-ins of the members chapter and the closing chapter.
struct TWiringLog
{
    int SignerUpdates = 0;
    IvkXMLHandlerComponent *SignerNode = nullptr;
    int MinimumSigners = 0;
    Uvk4SZM::TEcTagAdatai *EcTag = nullptr;
};
TWiringLog &Log()
{
    static TWiringLog L;
    return L;
}

class TMemberStandIn : public TvkStripe, public IvkSZMMemberChapter
{
public:
    void SetTagChange(const TNotifyEvent &Event) override { FEvent = Event; }
    void FireTagChange() override
    {
        // An event that was not set is skipped, so firing is harmless before the window has
        // connected the chapter.
        if (FEvent)
            FEvent(nullptr);
    }

private:
    TNotifyEvent FEvent;
};

class TClosingStandIn : public TvkStripe, public IvkSZMClosingChapter
{
public:
    void SetSignerNodeHandler(IvkXMLHandlerComponent *Handler) override { Log().SignerNode = Handler; }
    void SetMinimumSignerCount(int Count) override { Log().MinimumSigners = Count; }
    void SetEcTagAdatai(Uvk4SZM::TEcTagAdatai *Handler) override { Log().EcTag = Handler; }
    TNotifyEvent SignerUpdateEvent() override
    {
        // Each call of the returned event adds one, so the log shows how often the window asked
        // for an update.
        return TNotifyEvent(nullptr, std::function<void(vk::Object *)>([](vk::Object *) { ++Log().SignerUpdates; }));
    }
};

} // namespace

TEST(WindowWiringTest, TheSignerBlockFollowsTheMembers)
{
    TStandInOf<TMemberStandIn> Members(u"TvkSZM_tagok_adatai_egysz_kft"_s);
    TStandInOf<TClosingStandIn> Closing(u"TvkSZM_egyeb_rendelkezesek_egysz_kft"_s);
    Log() = TWiringLog{};
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZM1szKft);
    // Building the form has to update the signers exactly once.
    EXPECT_EQ(Log().SignerUpdates, 1);
    EXPECT_EQ(Log().MinimumSigners, 1);
    EXPECT_EQ(Log().SignerNode, Window->Szerződésminta()->CégformátólFüggőAdatok);

    TStandInOf<TMemberStandIn> Ec(u"TvkSZM_tag_adatai_ec"_s);
    TStandInOf<TClosingStandIn> EcClosing(u"TvkSZM_egyeb_rendelkezesek_egysz_ec"_s);
    // Without this reset the signer node of the Kft would still be in the log and the null check
    // below would fail.
    Log() = TWiringLog{};
    Window->NewEmptyDocument(vkSZMEc);
    EXPECT_EQ(Log().SignerUpdates, 1);
    // The sole trader's firm gets its member data handler in place of a signer node.
    EXPECT_EQ(Log().EcTag, Window->Szerződésminta()->CégformátólFüggőAdatok->EcTagAdatai);
    EXPECT_EQ(Log().SignerNode, nullptr);
}

TEST(WindowWiringTest, PrintedSheetsCarryTheChapterTitles)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMZrt);
    const QStringList Texts = PrintedTexts(*Window);
    ASSERT_FALSE(Texts.isEmpty());
    // Joined without a separator, so a title drawn in several pieces is still found.
    const QString All = Texts.join(QString());
    EXPECT_TRUE(All.contains(u"5. A társaság alaptőkéje"_s)) << All.left(300).toStdString();
    EXPECT_TRUE(All.contains(u"Alapszabály"_s));
}
