#include "platform/Resources.h"

#include <gtest/gtest.h>

TEST(Resources, LookupIgnoresLetterCase)
{
    auto a = vk::resourceBytes(QStringLiteral("kozterulet"));
    auto b = vk::resourceBytes(QStringLiteral("KOZTERULET"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_TRUE(a->startsWith("\xEF\xBB\xBF")); // stored with a byte-order mark
    EXPECT_TRUE(a->contains("\r\n"));
    EXPECT_FALSE(vk::resourceBytes(QStringLiteral("no such resource")));
}

TEST(Resources, ZlibRoundTripAndDamagedStreams)
{
    const QByteArray text = QByteArray("árvíztűrő tükörfúrógép\r\n").repeated(100);
    const QByteArray packed = vk::zlibDeflate(text);
    ASSERT_FALSE(packed.isEmpty());
    EXPECT_EQ(vk::zlibInflate(packed).value_or(QByteArray()), text);
    EXPECT_FALSE(vk::zlibInflate(packed.left(packed.size() / 2)));
    EXPECT_FALSE(vk::zlibInflate(QByteArray("not zlib at all")));
}
