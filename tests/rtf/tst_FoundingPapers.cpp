// The founding papers of contract templates and founding documents: member
// matching by name, the generators over small fixtures, and the 13 embedded
// templates they fill.
#include "rtf/RtfNeighbours.h"
#include "rtf/URTFGeneratorLO.h"
#include "rtf/URTFGeneratorSZM.h"
#include "rtf/URTFUtils.h"

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "founding/model/Uvk4LOXML.Potbefizetes.h"
#include "platform/Resources.h"
#include "support/RtfLint.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using vk::xml::Node;

namespace {

// Installs the framework services for the length of a test, and its destructor clears them even
// when an ASSERT leaves the test early. It sets null rather than the earlier value, so two of
// these must not be nested: the inner one would leave the outer without services.
struct ScopedServices
{
    ScopedServices() { SetRtfFrameworkServices(&FrameworkRtfServices()); }
    ~ScopedServices() { SetRtfFrameworkServices(nullptr); }
};

// A Kkt contract template with these members, contributions and votes
// ("=" as the votes: equal votes for everyone).
std::shared_ptr<vk::xml::Document> kkt(const QStringList &members, const QList<std::pair<QString, QString>> &contributions,
                                       const QList<std::pair<QString, QString>> &votes, bool equalVotes = false)
{
    // The document is put together as text, with names and amounts inserted as they stand, so they
    // must not contain markup characters such as < or &.
    QString xml = QStringLiteral("<SzerződésMinta xmlns=\"Vendrik_4.20.1\"><ÁltalánosAdatok><CégTípus>Közkereseti társaság</CégTípus>"
                                 "<TagokTörzsbetétje>");
    // Passing both values to a single arg call replaces the markers in one pass, so a %2 inside a
    // name would not be taken for the amount.
    for (const auto &[name, amount] : contributions)
        xml += QStringLiteral("<Alrovat><Név>%1</Név><Összeg>%2</Összeg></Alrovat>").arg(name, amount);
    xml += QStringLiteral("</TagokTörzsbetétje></ÁltalánosAdatok><CégformátólFüggőAdatok><KözkeresetiTársaságTagjai>");
    for (const QString &m : members) {
        // "@Alfa Kft." becomes a firm named "Alfa Kft.", with its name under
        // Cégmutató/CégAzonosító; a name without the sign goes under
        // TermészetesSzemély/Személymutató.
        if (m.startsWith(u'@')) // a firm
            xml += QStringLiteral("<Alrovat><Cégmutató><CégAzonosító><Név>%1</Név></CégAzonosító></Cégmutató></Alrovat>").arg(m.mid(1));
        else
            xml += QStringLiteral("<Alrovat><TermészetesSzemély><Személymutató><Név>%1</Név></Személymutató></TermészetesSzemély></Alrovat>")
                       .arg(m);
    }
    // Equal voting is expressed by this sentence in Érték, chosen with the equalVotes argument.
    // Otherwise Érték is empty and only the list below gives the votes.
    xml += QStringLiteral("</KözkeresetiTársaságTagjai><TagokGyűlése><SzavazatMegosztása><Érték>%1</Érték><Felsorolás>")
               .arg(equalVotes ? QStringLiteral("minden tagnak azonos mértékű szavazata van.") : QString());
    for (const auto &[name, count] : votes)
        xml += QStringLiteral("<Alrovat><Név>%1</Név><SzavazatSzám>%2</SzavazatSzám></Alrovat>").arg(name, count);
    xml += QStringLiteral("</Felsorolás></SzavazatMegosztása></TagokGyűlése></CégformátólFüggőAdatok></SzerződésMinta>");
    auto parsed = vk::xml::Document::parseString(xml);
    // EXPECT is used because ASSERT returns without a value and would not compile in a function
    // that returns one.
    EXPECT_TRUE(parsed) << parsed.error.toStdString();
    return parsed.document;
}

// The two flags are the expected results, not inputs. Since amounts has one entry for each member
// read, comparing it also checks how many members were kept and in which order.
struct MatchCase
{
    const char *what;
    QStringList members;
    QList<std::pair<QString, QString>> contributions;
    bool duplicate, mismatch;
    QStringList amounts; // per member, in order
};

} // namespace

TEST(FoundingPapers, MembersAreMatchedWithTheirContributionsByName)
{
    // In the first row the two Tag1 members take 100 and 200 in the order of the contributions,
    // and Tag2 gets 50 by its name, giving 100, 50, 200. That is a duplicate but not a mismatch.
    // In the second row the single Tag1 ends up with the later amount, 200, and the mismatch flag
    // reports it.
    const MatchCase cases[] = {
        {"two same-named members take the two same-named amounts in turn",
         {"Tag1", "Tag2", "Tag1"}, {{"Tag1", "100"}, {"Tag1", "200"}, {"Tag2", "50"}}, true, false, {"100", "50", "200"}},
        // The second amount would silently replace the first: the user is asked.
        {"a second contribution for a single member", {"Tag1"}, {{"Tag1", "100"}, {"Tag1", "200"}}, false, true, {"200"}},
        {"names are trimmed", {"Tag1"}, {{" Tag1 ", "100"}}, false, false, {"100"}},
        {"letter case counts", {"Tag1"}, {{"tag1", "100"}}, false, true, {""}},
        {"a member without contribution", {"Tag1", "Tag2"}, {{"Tag1", "100"}}, false, true, {"100", ""}},
        {"a firm member by its firm name", {"@Alfa Kft."}, {{"Alfa Kft.", "70"}}, false, false, {"70"}},
        {"an entry without any name is left out", {"", "Tag1"}, {{"Tag1", "1"}}, false, false, {"1"}},
    };
    for (const MatchCase &c : cases) {
        const auto doc = kkt(c.members, c.contributions, {}, true);
        TTagLista<TKktTag> members;
        bool duplicate = false, mismatch = false;
        // Reading has to come first: it fills the list, drops entries without a name and finds
        // duplicate names. Matching then writes the amounts into that same list and reports what
        // did not pair up.
        ReadKktMembers(*doc, members, duplicate);
        MatchKktContributions(*doc, members, mismatch);
        EXPECT_EQ(duplicate, c.duplicate) << c.what;
        EXPECT_EQ(mismatch, c.mismatch) << c.what;
        QStringList amounts;
        for (const TKktTag &m : members)
            amounts << m.VagyoniHozzájárulás;
        EXPECT_EQ(amounts, c.amounts) << c.what;
    }
}

TEST(FoundingPapers, VotesAreMatchedUnlessEveryoneHasOne)
{
    {
        // The list names only Tag1, with 3 votes, which would be a mismatch if it were read. With
        // equal votes it is ignored and every member gets 1.
        const auto doc = kkt({"Tag1", "Tag2"}, {}, {{"Tag1", "3"}}, true);
        TTagLista<TKktTag> members;
        bool duplicate = false, mismatch = false;
        ReadKktMembers(*doc, members, duplicate);
        MatchKktVotes(*doc, members, mismatch);
        EXPECT_FALSE(mismatch);
        EXPECT_EQ(members[0].SzavazatSzám, QStringLiteral("1"));
        EXPECT_EQ(members[1].SzavazatSzám, QStringLiteral("1"));
    }
    {
        // Two things are wrong here: Tag2 has no votes, and Senki is not a member. The mismatch is
        // reported, yet Tag1 still receives its 3 votes, so a problem with one entry does not stop
        // the matching of another.
        const auto doc = kkt({"Tag1", "Tag2"}, {}, {{"Tag1", "3"}, {"Senki", "1"}});
        TTagLista<TKktTag> members;
        bool duplicate = false, mismatch = false;
        ReadKktMembers(*doc, members, duplicate);
        MatchKktVotes(*doc, members, mismatch);
        EXPECT_TRUE(mismatch);
        EXPECT_EQ(members[0].SzavazatSzám, QStringLiteral("3"));
    }
}

TEST(FoundingPapers, ChecksStopAtTheFirstNo)
{
    ScopedServices services;
    const auto loaded = vk::xml::Document::load(QStringLiteral(VK_FIXTURES_DIR "/declarations/kkt-duplicate.xml"));
    ASSERT_TRUE(loaded);
    const QList<TSZMPersonChoice> persons = SZMMemberPersons(*loaded.document, SSZM_KözkeresetiTársaságTagjai, false);
    // The size must be certain before the list is indexed below, so a failure ends the test here.
    ASSERT_EQ(persons.size(), 3);
    QStringList asked;
    // The generator asks about each problem through the callback and gives an empty optional when
    // the answer is no. Recording the questions shows that it stopped after the first one instead
    // of going on to the next check.
    const auto no = GenerateCheckedKktFoundingMinutes(*loaded.document, persons[0].Person, persons[0].Person, [&](TSZMCheck c) {
        asked << SZMCheckName(c);
        return false;
    });
    EXPECT_FALSE(no.has_value());
    EXPECT_EQ(asked, QStringList{QStringLiteral("AskDuplicateMemberNames")});
    // Agreeing to everything lets the generation run to its end. The result is RTF, so the name
    // and the date are searched for in their escaped forms.
    const auto yes = GenerateCheckedKktFoundingMinutes(*loaded.document, persons[1].Person, persons[0].Person,
                                                      [](TSZMCheck) { return true; });
    ASSERT_TRUE(yes.has_value());
    EXPECT_TRUE(yes->contains(QStringLiteral("T\\'f3th B\\'e9la")));
    // A postcode before the date does not hide it.
    EXPECT_TRUE(yes->contains(QStringLiteral(R"(2024.\~03.\~05.)")));
    EXPECT_FALSE(yes->contains(u'<')) << "a tag left unreplaced";
}

namespace {

// Only document owns anything here; root and director are plain pointers obtained from it and must
// not be used after it is gone. director stays null when the document names no managing director,
// so the tests check it before use.
struct LoadedKft
{
    std::unique_ptr<TvkDocument> document;
    Uvk4LOXML::TLétesítőOkirat *root = nullptr;
    Uvk4LOXML::TKFTÜgyvezető *director = nullptr;
};

LoadedKft loadKft()
{
    LoadedKft k;
    k.document = Uvk4LOXML::LoadLODocument(QStringLiteral(VK_FIXTURES_DIR "/declarations/kft-founding.xml"));
    k.root = Uvk4LOXML::LODocumentRoot(*k.document);
    const auto directors = LOManagingDirectors(k.root);
    // Taking the first element of an empty list is not allowed, hence the check.
    if (!directors.isEmpty())
        k.director = directors.first().Handler;
    return k;
}

TLawyer lawyer()
{
    TLawyer l;
    l.Name = QStringLiteral("Dr. Ügyvéd Ödön");
    return l;
}

} // namespace

TEST(FoundingPapers, KftPapersFromTheFoundingDocument)
{
    ScopedServices services;
    LoadedKft k = loadKft();
    ASSERT_NE(k.director, nullptr);
    auto *kft = k.root->KftTársaságiSzerződés;

    // Each of the three members gets a numbered row, and the empty one is numbered too.
    const QString list = GenerateKftMembersList(kft, k.director);
    for (const char *row : {"\\par 2.1.", "\\par 2.2.", "\\par 2.3."})
        EXPECT_TRUE(list.contains(QLatin1String(row))) << row;
    EXPECT_FALSE(list.contains(u'<')) << "the empty member's tags are filled with dots";
    // No supplementary payment in the document: the members list does not allow one.
    EXPECT_TRUE(list.contains(QStringLiteral("p\\'f3tbefizet\\'e9st nem \\'edrhat el\\'f5.")));

    const QString apport = GenerateKftApport(kft, k.director, lawyer());
    // The four contributions form one list: three end in a semicolon and the last in a full stop,
    // so the counts also show that no item is missing or repeated.
    EXPECT_EQ(apport.count(QStringLiteral("\\'e9rt\\'e9kben;")), 3);
    EXPECT_EQ(apport.count(QStringLiteral("\\'e9rt\\'e9kben.")), 1);
    // The managing director signs above; the other named member below.
    EXPECT_TRUE(apport.contains(QStringLiteral("\\par\\par\r\nAlfa Kft.\r\n\\par\\par")));
    EXPECT_FALSE(apport.contains(QStringLiteral("\\par\\par\r\nArany Anna")));

    const QString deposit = GenerateKftDeposit(kft, k.director, lawyer());
    // The sum appears in figures, grouped with \~, and again in words; both must describe the same
    // amount.
    EXPECT_TRUE(deposit.contains(QStringLiteral("h\\'e1zip\\'e9nzt\\'e1r\\'e1ba 1\\~500\\~000 Ft azaz egymilli\\'f3-\\'f6tsz\\'e1zezer forint \\'f6sszeget.")))
        << deposit.toStdString();

    const QString minutes = GenerateKftFoundingMinutes(kft, k.director, LOKftChairmen(kft).first().Handler);
    // The first person present stands on the same line as the label, after one tab. The next gets
    // a line of its own with two tabs, so that the names line up.
    EXPECT_TRUE(minutes.contains(QStringLiteral("Jelen vannak:\\tab Arany Anna\\par \\tab\\tab Alfa Kft.\\par ")));
    EXPECT_TRUE(minutes.contains(QStringLiteral(R"(2025.\~03.\~01.)")));

    // These checks apply to every kind of paper made from this document, so a newly added
    // generator should be put into this list too.
    for (const QString &rtf : {list, apport, deposit, minutes, GenerateLOWarrant(k.root, LOWarrantPersons(k.root).first().Handler, lawyer())}) {
        // After both levels of escaping the pattern means the literal generator group followed by
        // a digit. The templates carry the tag without a version, as the last test shows, so this
        // proves that the version was filled in.
        EXPECT_TRUE(rtf.contains(QRegularExpression(QStringLiteral("\\{\\\\\\*\\\\generator Vendrik \\d"))));
        EXPECT_FALSE(rtf.contains(QRegularExpression(QStringLiteral("[^\\x00-\\x7f]"))));
        EXPECT_EQ(vktest::RtfSwallowedText(rtf), QStringList());
    }
}

// Chapter 4 of the members list says what the document says about supplementary
// payment, and nothing that contradicts it.
TEST(FoundingPapers, MembersListSupplementaryPaymentFollowsTheDocument)
{
    ScopedServices services;
    // An empty amount or yearly leaves that node as it was loaded. Each text in present must occur
    // in chapter 4 and none in absent may.
    struct Case
    {
        const char *name;
        const char *amount, *yearly;
        bool once;
        QStringList present, absent;
    };
    // The two sentences contradict each other, so each case requires one of them and forbids the
    // other.
    const QString none = QStringLiteral("p\\'f3tbefizet\\'e9st nem \\'edrhat el\\'f5.");
    const QString may = QStringLiteral("r\\'e9sz\\'e9re p\\'f3tbefizet\\'e9st el\\'f5\\'edrhat.");
    const Case cases[] = {
        {"none in the document", "", "", false, {none + QStringLiteral("\\par")},
         {QStringLiteral("4.2."), QStringLiteral("4.3."), QStringLiteral("4.4."), QStringLiteral("alkalommal"), may}},
        {"an amount, twice a year", "250000", "2", false,
         {may, QStringLiteral("4.2. A p\\'f3tbefizet\\'e9s tagonk\\'e9nti legmagasabb \\'f6sszege: 250\\~000 Ft."),
          QStringLiteral("\\'e9venk\\'e9nt 2 alkalommal"), QStringLiteral("4.4.")},
         {none}},
        {"once a year, no amount", "", "", true,
         {may, QStringLiteral("egy alkalommal, a sz\\'e1mviteli"), QStringLiteral("4.4.")}, {none}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case loads the document again because the lines below change it. With a shared
        // one, the 250000 of the second case would still be set in the third.
        LoadedKft k = loadKft();
        ASSERT_NE(k.director, nullptr);
        auto *kft = k.root->KftTársaságiSzerződés;
        // The element object exists although the document gives no supplementary payment, so its
        // child nodes can be filled in directly.
        Uvk4LOXML::TPótbefizetés *payment = kft->Pótbefizetés;
        ASSERT_NE(payment, nullptr);
        // Tests the first character, so an empty string skips the step. The currency is set
        // together with the amount because the expected text ends in Ft, which is printed for HUF.
        if (*c.amount) {
            payment->LegmagasabbÖsszeg->Számmal->SetXMLNodeText(QString::fromLatin1(c.amount));
            payment->LegmagasabbÖsszeg->Pénznem->SetXMLNodeText(QStringLiteral("HUF"));
        }
        if (*c.yearly)
            payment->Gyakoriság->ÜzletiÉvenként->SetXMLNodeText(QString::fromLatin1(c.yearly));
        if (c.once)
            payment->Gyakoriság->EgyAlkalommal->SetXMLNodeText(QStringLiteral("true"));
        const QString list = GenerateKftMembersList(kft, k.director);
        // Cutting the text at 4.1. keeps the earlier chapters from satisfying a present text or
        // tripping an absent one.
        const QString chapter = list.mid(list.indexOf(QStringLiteral("4.1.")));
        for (const QString &text : c.present)
            EXPECT_TRUE(chapter.contains(text)) << text.toStdString() << "\n" << chapter.toStdString();
        for (const QString &text : c.absent)
            EXPECT_FALSE(chapter.contains(text)) << text.toStdString() << "\n" << chapter.toStdString();
    }
}

// One person's address reads the same wherever the paper gives it: the
// managing director above the declaration and in the acceptances, a foreign
// firm's seat in the acceptances and on the members list, each the one-line
// address text ("2 em. 3 ajtó", "AT-1010").
TEST(FoundingPapers, ApportGivesEveryAddressInItsOneLineText)
{
    ScopedServices services;
    LoadedKft k = loadKft();
    ASSERT_NE(k.director, nullptr);
    auto *kft = k.root->KftTársaságiSzerződés;
    // The casts give null if the first two members are not of this type, and the assertion below
    // then stops the test before they are used. The order is the fixture's: Arany Anna first, Alfa
    // Kft. second.
    auto *anna = dynamic_cast<Uvk4LOXML::TKFTTag *>(kft->Tagok->Tag->Items(0));
    auto *alfa = dynamic_cast<Uvk4LOXML::TKFTTag *>(kft->Tagok->Tag->Items(1));
    ASSERT_TRUE(anna && alfa);
    // The same person is stored twice, as a member and as managing director, each with an address
    // of its own. Both must be changed alike, or the paper would rightly show two different
    // addresses.
    for (Uvk4LOXML::TTCTagoltCím *home : {anna->SzemélyAdatok->TermészetesSzemély->Lakcím->TagoltCím,
                                          k.director->TermészetesSzemély->Lakcím->TagoltCím}) {
        home->Lépcsőház->SetXMLNodeText(QStringLiteral("B"));
        home->Szint->SetXMLNodeText(QStringLiteral("2"));
        home->Ajtó->SetXMLNodeText(QStringLiteral("3"));
    }
    // Only the country, postcode and town are replaced. The street comes from the fixture, which
    // is why the expected text still reads Baross út 3.
    Uvk4LOXML::TTCTagoltCím *seat = alfa->SzemélyAdatok->Cégmutató->Székhely->TagoltCím;
    seat->Ország->SetXMLNodeText(QStringLiteral("AT"));
    seat->Irsz->SetXMLNodeText(QStringLiteral("1010"));
    seat->Hely->SetXMLNodeText(QStringLiteral("Wien"));

    const QString home = QStringLiteral("1051 Budapest F\\'f5 utca 5 B lph. 2 em. 3 ajt\\'f3 sz\\'e1m alatti lakos");
    const QString abroad = QStringLiteral("AT-1010 Wien Baross \\'fat 3");
    const QString apport = GenerateKftApport(kft, k.director, lawyer());
    // The full address occurs twice, and so does its street part alone. Equal counts mean that the
    // street never appears in a shorter or differently written address.
    EXPECT_EQ(apport.count(home), 2) << apport.toStdString();
    EXPECT_EQ(apport.count(QStringLiteral("F\\'f5 utca 5")), 2);
    // The firm's seat is followed by the representative's own address, which was not changed and
    // so has no country prefix.
    EXPECT_TRUE(apport.contains(abroad + QStringLiteral(" sz\\'e1m alatti tag k\\'e9pviselet\\'e9ben Kov\\'e1cs B\\'e9la 9022 "
                                                         "Gy\\'f5r Kossuth utca 8 sz\\'e1m alatti lakos")))
        << apport.toStdString();
    // The country and postcode are joined by a hyphen in the one-line form; a space between them
    // would mean that the address was built from its parts in some other way.
    EXPECT_FALSE(apport.contains(QStringLiteral("AT 1010")));
    EXPECT_TRUE(GenerateKftMembersList(kft, k.director).contains(abroad));
}

TEST(FoundingPapers, TheThirteenTemplates)
{
    // full tells a complete RTF document from a fragment meant to go inside one. The tags are the
    // placeholders that must be present in the template text.
    struct T
    {
        const char *name;
        bool full;
        QStringList tags;
    };
    // Accented letters inside a tag are in their escaped form in the template, so a tag has to be
    // searched for in that form. The last three rows are the fragments.
    const T templates[] = {
        {"03ALAKULOJKV", true, {"<<TagokNeveinekList\\'e1ja>>", "<1TagNeve>", "<<TagokT\\'f6rzsbet\\'e9tjeinekList\\'e1ja>>"}},
        {"06ALAKULOJKV", true, {"<BeltagNeve>", "<<TagokAl\\'e1\\'edr\\'e1s\\'e1nakList\\'e1ja>>"}},
        {"09ALAKULOJKV", true, {"<T\\'e1rsas\\'e1gVagyonaP\\'e9nznem>", "<<C\\'e9gTev\\'e9kenys\\'e9giK\\'f6reinekList\\'e1ja>>"}},
        {"091ALAKULOJKV", true, {"ALAP\\'cdT\\'d3I HAT\\'c1ROZAT", "<1TagNeve>"}},
        {"MEGHAT", true, {"Meghatalmaz\\'e1s", "<jkNeve>", "<C\\'e9gR\\'f6vidNeve>"}},
        {"09TAGJEGYZEK", true, {"TAGJEGYZ\\'c9KE", "<<TagokAdataiList\\'e1ja>>", "<El\\'f5v\\'e1s\\'e1rl\\'e1siJog>", "<<P\\'f3tbefizet\\'e9sRendelkez\\'e9sek>>"}},
        {"091SZTAGJEGYZEK", true, {"TAGJEGYZ\\'c9KE", "<<TagokAdataiList\\'e1ja>>"}},
        {"09APPORTNYIL", true, {"NYILATKOZAT", "<<Befizet\\'e9sekList\\'e1ja>>", "<<Elfogad\\'e1sokList\\'e1ja>>"}},
        {"09BEFIZNYIL", true, {"NYILATKOZAT", "<<Befizet\\'e9sekList\\'e1ja>>", "<jkKASZ>"}},
        {"091SZBEFIZNYIL", true, {"NYILATKOZAT", "<jkNeve>"}},
        {"09TAGJEGYZEKTAG", false, {"\\par 2.<Sorsz\\'e1m>.", "<TagNeve>", "<SzavazatMegoszt\\'e1saAr\\'e1ny>%"}},
        {"091SZTAGJEGYZEKEKFT", false, {"<TagNeve>", "100%"}},
        {"09TJPBFKFTA", false, {"<Vesztes\\'e9gFedezet\\'c9rt\\'e9k>", "<Gyakoris\\'e1g\\'c9rt\\'e9k>"}},
    };
    for (const T &t : templates) {
        const QString rtf = LoadRtfTemplate(QString::fromLatin1(t.name));
        EXPECT_FALSE(rtf.contains(QRegularExpression(QStringLiteral("[^\\x00-\\x7f]")))) << t.name;
        // Comparing with full works both ways: a document must begin with the RTF header, and a
        // fragment must not, as it would otherwise bring a second header into the paper.
        EXPECT_EQ(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1250")), t.full) << t.name;
        if (t.full) {
            // The generator tag has to open the second line. value(1) gives an empty string when
            // there is no such line, so a one-line template fails the check instead of breaking
            // the test.
            EXPECT_TRUE(rtf.split(QStringLiteral("\r\n")).value(1).startsWith(RtfBareGeneratorTag)) << t.name;
            EXPECT_FALSE(ExtractRtfBody(rtf).isEmpty()) << t.name;
        }
        for (const QString &tag : t.tags)
            EXPECT_TRUE(rtf.contains(tag)) << t.name << " " << tag.toStdString();
        // Both ways of loading must give the same text apart from line ends, which are removed on
        // each side. The copy of rtf is needed because remove changes the string it is called on.
        EXPECT_EQ(LoadRtfTemplateBytes(QString::fromLatin1(t.name)).remove(u'\r').remove(u'\n'),
                  QString(rtf).remove(u'\r').remove(u'\n'))
            << t.name;
    }
}
