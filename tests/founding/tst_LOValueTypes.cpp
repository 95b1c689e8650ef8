// The value types of the founding document: each lexical rule with its exact
// message, warnings, and the quiet empty optional element.

#include "FoundingTestSupport.h"

using namespace foundingtest;

// Each row writes one text into one element of a new document and compares the state and the
// message of its handler as a pair, so a right state with a wrong message also fails.
TEST(LOValueTypes, EachTypeChecksItsText)
{
    struct Case
    {
        // Element names from the company form downwards, separated by slashes.
        const char *path;
        QString text;
        TvkState state;
        QString hint;
    };
    // A null QString compares equal to an empty one, so this stands for "no message" in the rows
    // that must be accepted.
    const QString ok;
    // Neighbouring rows mark the edges of a rule. Zero is refused for ÜzletiÉvenként but accepted
    // for SzavazatSzám; 20 characters fit in Irsz and 21 do not. As a percentage 99.99 and 100
    // pass, but 100.00 is refused although its value is the same. "abc" fails earlier, as a
    // number, and so gets the other message. The two registration numbers differ only in their
    // first digit, 01 against 21 at the start.
    const Case cases[] = {
        // positive and non-negative integers
        {"Pótbefizetés/Gyakoriság/ÜzletiÉvenként", "5", vksOK, ok},
        {"Pótbefizetés/Gyakoriság/ÜzletiÉvenként", "+5", vksOK, ok},
        {"Pótbefizetés/Gyakoriság/ÜzletiÉvenként", "05", vksError, "A megadott szám nem megfelelő."},
        {"Pótbefizetés/Gyakoriság/ÜzletiÉvenként", "0", vksError, "A megadott szám nem megfelelő."},
        {"Pótbefizetés/Gyakoriság/ÜzletiÉvenként", "5.0", vksError, "A megadott szám nem megfelelő."},
        {"Pótbefizetés/Gyakoriság/ÜzletiÉvenként", "1 000", vksError, "A megadott szám nem megfelelő."},
        {"Tagok/Tag/Szavazat/SzavazatSzám", "0", vksOK, ok},
        {"Tagok/Tag/Szavazat/SzavazatSzám", "-1", vksError, "A megadott szám nem megfelelő."},
        // month and day
        {"NyereségFelosztás/OsztalékraJogosult/DátumigTagságiJog", "--05-31", vksOK, ok},
        {"NyereségFelosztás/OsztalékraJogosult/DátumigTagságiJog", "--02-29", vksWarning,
         "A hónap és a nap csak szökőévekben elfogadható."},
        {"NyereségFelosztás/OsztalékraJogosult/DátumigTagságiJog", "--02-30", vksError,
         "A hónap vagy annak napja nem megfelelő."},
        // currency
        {"Törzstőke/Összeg/Pénznem", "HUF", vksOK, ok},
        {"Törzstőke/Összeg/Pénznem", "QQQ", vksWarning, "A megadott pénznem nem szerepel az ISO 4217 szabványban."},
        {"Törzstőke/Összeg/Pénznem", "huf", vksError,
         "A megadott pénznem formátuma nem megfelelő.\r\nKérjük használja az ISO 4217 szabványnak megfelelő "
         "hárombetűs rövidítést, pl. HUF"},
        // text: characters and length
        {"ÁltalánosAdatok/Székhely/TagoltCím/Irsz", QString(20, QLatin1Char('1')), vksOK, ok},
        {"ÁltalánosAdatok/Székhely/TagoltCím/Irsz", QString(21, QLatin1Char('1')), vksError,
         "A bevitt adat túl hosszú. (Irsz)"},
        {"ÁltalánosAdatok/Székhely/TagoltCím/Hely", " Pécs", vksError, "Érvénytelen karakter a beviteli mezőben. (Hely)"},
        {"Tagok/Tag/SzemélyAdatok/Cégmutató/NyilvántartásiSzám", QString(51, QLatin1Char('1')), vksError,
         "A bevitt adat túl hosszú. (NyilvántartásiSzám)"},
        // decimal and percentage
        {"Törzstőke/Összeg/Számmal", "3000000.5", vksOK, ok},
        {"Törzstőke/Összeg/Számmal", "3,5", vksError, "A megadott szám formátuma hibás."},
        {"Tagok/Tag/Szavazat/SzavazatiArány", "100", vksOK, ok},
        {"Tagok/Tag/Szavazat/SzavazatiArány", "99.99", vksOK, ok},
        {"Tagok/Tag/Szavazat/SzavazatiArány", "100.00", vksError, "A megadott százalék érték hibás."},
        {"Tagok/Tag/Szavazat/SzavazatiArány", "100.5", vksError, "A megadott százalék érték hibás."},
        {"Tagok/Tag/Szavazat/SzavazatiArány", "abc", vksError, "A megadott szám formátuma hibás."},
        // date, country, registration number, enumeration
        {"Kelt/Dátum", "2025-03-01", vksOK, ok},
        {"Kelt/Dátum", "2025-02-30", vksError, "A dátum kitöltése nem megfelelő."},
        {"ÁltalánosAdatok/Székhely/TagoltCím/Ország", "HU", vksOK, ok},
        {"ÁltalánosAdatok/Székhely/TagoltCím/Ország", "hu", vksError, "Az ország kitöltése nem megfelelő."},
        {"Tagok/Tag/SzemélyAdatok/Cégmutató/Cégjegyzékszám", "0110041234", vksOK, ok},
        {"Tagok/Tag/SzemélyAdatok/Cégmutató/Cégjegyzékszám", "2110041234", vksError,
         "A cégjegyzékszám kitöltése nem megfelelő."},
        {"KözleményHelye", "SajátHonlap", vksOK, ok},
        {"KözleményHelye", "Honlap", vksError, "Hibás XML érték. Node: KözleményHelye"},
        {"ÜgyvezetésKépviselet/Ügyvezető/KépviseletiJog", "Együttes", vksOK, ok},
        {"ÜgyvezetésKépviselet/Ügyvezető/KépviseletiJog", "együttes", vksError, "Hibás XML érték. Node: KépviseletiJog"},
    };
    for (const Case &c : cases) {
        // Many rows use the same path, so a new document keeps the text of one row from affecting
        // the next.
        std::unique_ptr<TvkDocument> document = NewLODocument(tlotKftTársaságiSzerződés);
        SetText(*document, c.path, c.text);
        TvkNodeHandler *handler = HandlerAt(*document, c.path);
        // The path and the text are printed on failure, since the path alone would not tell which
        // row it was.
        EXPECT_EQ(StateOf(handler), (TStateHint{c.state, c.hint})) << c.path << " = " << c.text.toStdString();
    }
}

// Being empty has two outcomes: an optional element is irrelevant and silent, a mandatory one is
// an error with its own message.
TEST(LOValueTypes, EmptyOptionalElementsShowNothing)
{
    std::unique_ptr<TvkDocument> document = NewLODocument(tlotKftTársaságiSzerződés);
    // The list mixes single values with whole groups, because a group whose parts are all optional
    // and empty must stay quiet too.
    for (const char *path : {"Pótbefizetés", "Pótbefizetés/Gyakoriság/ÜzletiÉvenként", "ÁltalánosAdatok/CégIdegenNeve",
                             "ÁltalánosAdatok/Székhely/TagoltCím/Ország", "Könyvvizsgáló", "FelügyelőBizottság",
                             "KözösÜzletrész", "ÁltalánosAdatok/CégTelephelyek/Telephely"})
        EXPECT_EQ(HandlerAt(*document, path)->GetState(), vksIrrelevant) << path;
    // A mandatory one shows its message.
    EXPECT_EQ(StateOf(HandlerAt(*document, "Kelt/Hely")),
              (TStateHint{vksError, "A keltezés helyének megadása kötelező."}));
    // An address element's message is that of its empty inner address.
    EXPECT_EQ(StateOf(HandlerAt(*document, "ÁltalánosAdatok/Székhely/TagoltCím")),
              (TStateHint{vksError, "A társaság székhelyének megadása kötelező."}));
}

// These handlers have a third condition besides true and false: nothing chosen yet.
TEST(LOValueTypes, FlagsAndBooleansSetAndTell)
{
    std::unique_ptr<TvkDocument> document = NewLODocument(tlotKftTársaságiSzerződés);
    TLétesítőOkirat *root = LODocumentRoot(*document);
    TLOXMLBoolean *flag = root->KftTársaságiSzerződés->ÜzletrészÁtruházás->ElővásárlásiJog;
    // Both questions answer no while the element is empty, so a caller must not read "not true" as
    // false.
    EXPECT_FALSE(flag->IsTrue());
    EXPECT_FALSE(flag->IsFalse());
    // An unanswered mandatory question is an error; the answer "no" below clears it just as "yes"
    // would.
    EXPECT_EQ(flag->GetState(), vksError);
    flag->SetFalse();
    EXPECT_TRUE(flag->IsFalse());
    EXPECT_EQ(flag->GetState(), vksOK);
    TTrueBoolean *indefinite = root->KftTársaságiSzerződés->MűködésIdőtartama->Határozatlan;
    indefinite->SetTrue();
    EXPECT_TRUE(indefinite->IsTrue());
    // Choosing this one alternative is enough to satisfy the whole group, with no other part of it
    // filled in.
    EXPECT_EQ(root->KftTársaságiSzerződés->MűködésIdőtartama->GetState(), vksOK);
    int month = 0, day = 0;
    TLOXMLGMonthDay *monthDay = root->KftTársaságiSzerződés->NyereségFelosztás->OsztalékraJogosult->DátumigTagságiJog;
    // The return value tells whether a month and a day could be read; the empty element gives
    // false.
    EXPECT_FALSE(monthDay->GetMonthDay(month, day));
    monthDay->SetXMLNodeText("--12-31");
    // The XML form is two hyphens, the month, a hyphen and the day, so "--12-31" gives 12 and 31.
    ASSERT_TRUE(monthDay->GetMonthDay(month, day));
    EXPECT_EQ(month, 12);
    EXPECT_EQ(day, 31);
}

// The record goes out through SetCím and comes back through GetCím, then the element is cleared
// and read again.
TEST(LOValueTypes, AddressIsReadAndWrittenAsARecord)
{
    std::unique_ptr<TvkDocument> document = NewLODocument(tlotKftTársaságiSzerződés);
    TTCTagoltCím *address = LODocumentRoot(*document)->KftTársaságiSzerződés->ÁltalánosAdatok->Székhely->TagoltCím;
    // Only five fields are given, so the test also covers an address with parts left empty.
    TCím written;
    written.Ország = "HU";
    written.Irsz = "7621";
    written.Hely = "Pécs";
    written.Kerület = "II.";
    written.Ajtó = "3";
    address->SetCím(written);
    // The record's Kerület is stored in an element named Ker. Looking at the node directly catches
    // a wrong element name, which a write and a read sharing the same mistake would hide.
    EXPECT_EQ(At(address->GetXMLNode(), "Ker").peekText(), "II.");
    TCím read;
    address->GetCím(read);
    // Comparing the text of the two records checks the given fields together.
    EXPECT_EQ(read.AsString(), written.AsString());
    // Clear tells whether there was anything to remove: true for the filled address, false for the
    // second call on the empty one.
    EXPECT_TRUE(address->Clear());
    // The record still holds the values read before, so GetCím has to overwrite them with empty
    // ones, not just skip the missing parts.
    address->GetCím(read);
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_FALSE(address->Clear());
}
