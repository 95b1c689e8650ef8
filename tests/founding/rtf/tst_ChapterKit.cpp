// The paragraph kit of the deed chapters: numbered paragraphs, items,
// alternatives, captioned values, values in a sentence and item letters.

#include "founding/rtf/Uvk4LORTFChapterKit.h"

#include <gtest/gtest.h>

using namespace Uvk4LORTF;

namespace {

// Compares the strings built by the kit's functions with exact RTF, and checks what they give for
// null handlers. Each case holds a finished result beside the expected text, so the table is
// computed before the loop compares anything. The expected strings fix the spaces and the order of
// control words too, since the chapters are put together from these pieces.
struct TKitCase
{
    const char *name;
    QString actual;
    QString expected;
};

TEST(ChapterKit, ShapesAreByteExact)
{
    // Entry labels count from 1 and go on after z: 1 gives a), 26 gives z) and 27 gives aa). A
    // value that is not filled loses its bold and colour codes as well, leaving the bare caption
    // or the given dots.
    const TKitCase cases[] = {
        {"numbered, opened", RtfNumbered(QStringLiteral("1"), QStringLiteral(u"A társaság:"), true),
         QStringLiteral("\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab A t\\'e1rsas\\'e1g:\\par")},
        {"numbered, continued", RtfNumbered(QStringLiteral("2"), QStringLiteral("X"), false),
         QStringLiteral("2.\\tab X\\par")},
        {"sub-numbered", RtfNumberStart(QStringLiteral("3.1"), false), QStringLiteral("3.1.\\tab ")},
        {"plain paragraph", RtfPlainOpening(), QStringLiteral("\\pard\\widctlpar\\sl405\\slmult0\\qj ")},
        {"continuation at the indent", RtfIndentedOpening(360),
         QStringLiteral("\\pard\\widctlpar\\li360\\sl405\\slmult0\\qj ")},
        {"level 3 opening", RtfOpening(-480, 1200), QStringLiteral("\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj")},
        {"chosen alternative, first of its run",
         RtfAlternative(RtfOpening(-360, 720) + RtfItemLabel(QStringLiteral("a")), QStringLiteral(u"határozatlan időre"), true),
         QStringLiteral("\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab\\ul\\b\\cf1 "
                        "hat\\'e1rozatlan id\\'f5re\\cf0\\b0\\ul0\\par")},
        {"alternative not chosen", RtfAlternative(RtfItemLabel(QStringLiteral("b")), QStringLiteral("X."), false),
         QStringLiteral("\\i b)\\i0\\tab X.\\par")},
        {"captioned, filled", RtfCaptioned(QStringLiteral(u"Név"), true, QStringLiteral("{Nagy}")),
         QStringLiteral("N\\'e9v\\line\\b\\cf1 \\{Nagy\\}\\cf0\\b0\\par")},
        {"captioned, not filled", RtfCaptioned(QStringLiteral(u"Név"), false, QStringLiteral("ignored")),
         QStringLiteral("N\\'e9v\\par")},
        {"in a sentence, filled", RtfInSentence(true, QStringLiteral(u"2030. 06. 30."), RtfDots(38)),
         QStringLiteral(" \\b\\cf1 2030. 06. 30.\\cf0\\b0 ")},
        {"in a sentence, not filled", RtfInSentence(false, QStringLiteral("x"), RtfDots(6)), QStringLiteral("......")},
        {"first entry", RtfEntryLabel(1), QStringLiteral("\\i a)\\i0\\tab")},
        {"26th entry", RtfEntryLabel(26), QStringLiteral("\\i z)\\i0\\tab")},
        {"27th entry", RtfEntryLabel(27), QStringLiteral("\\i aa)\\i0\\tab")},
    };
    // Converted to std::string so that a failure prints readable text; the case name tells which
    // row it was.
    for (const TKitCase &c : cases)
        EXPECT_EQ(c.actual.toStdString(), c.expected.toStdString()) << c.name;
}

// Chapters can pass on a handler that may be null without testing it first: the answer is "not
// filled" or an empty text.
TEST(ChapterKit, MissingHandlersReadAsEmpty)
{
    EXPECT_FALSE(Filled(nullptr));
    EXPECT_TRUE(TextOf(nullptr).isEmpty());
    EXPECT_TRUE(AddressTextOf(nullptr).isEmpty());
    // This overload takes the value from the handler; with null the caption stands alone, with no
    // \line after it.
    EXPECT_EQ(RtfCaptioned(QStringLiteral("C"), nullptr), QStringLiteral("C\\par"));
    // A node made without a source must report no change and give a null XML node.
    const TLORtfNode none;
    EXPECT_FALSE(none.Changed());
    EXPECT_TRUE(none.GetXMLNode().isNull());
}

} // namespace
