/*
 * Checks lookup of built-in resources by name, and the zlib helpers on whole, damaged and
 * oversized streams. Failure is expected as an empty optional, not as an exception.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

TEST(Resources, LookupIgnoresLetterCase)
{
    auto a = vk::resourceBytes(QStringLiteral("kozterulet"));
    auto b = vk::resourceBytes(QStringLiteral("KOZTERULET"));
    // ASSERT, not EXPECT, because the lines below dereference both optionals.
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
    // A failed inflation becomes an empty array here, so the comparison fails without
    // dereferencing an empty optional.
    EXPECT_EQ(vk::zlibInflate(packed).value_or(QByteArray()), text);
    // A stream cut in half must give nothing, not the part that could be unpacked.
    EXPECT_FALSE(vk::zlibInflate(packed.left(packed.size() / 2)));
    EXPECT_FALSE(vk::zlibInflate(QByteArray("not zlib at all")));
}

TEST(Resources, InflationStopsAtItsLimit)
{
    const QByteArray text = QByteArray("árvíztűrő tükörfúrógép\r\n").repeated(5000);
    const QByteArray packed = vk::zlibDeflate(text);
    struct Case { const char *name; qsizetype limit; bool inflates; };
    // The limit is inclusive: output of exactly limit bytes passes, and one byte less room yields
    // nothing.
    const Case cases[] = {
        {"exactly the size", text.size(), true},
        {"one byte short", text.size() - 1, false},
        {"far too small", 100, false},
        {"no room at all", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto inflated = vk::zlibInflate(packed, c.limit);
        EXPECT_EQ(inflated.has_value(), c.inflates);
        if (inflated) {
            EXPECT_EQ(*inflated, text);
        }
    }
    // A resource that would inflate past its bound counts as missing.
    EXPECT_FALSE(vk::zlibInflate(vk::zlibDeflate(QByteArray(vk::MaxInflatedResourceSize + 1, 'x'))));
}
