// New and loaded founding documents: the trees of the nine company forms,
// refusals of what the schema does not have, and the two person lists.

#include "FoundingTestSupport.h"

using namespace foundingtest;

namespace {

// Creates founding documents from nothing and from XML, and checks the trees that result.
// FormCases lists the expected chapters and repeat counts of each company form, and the first test
// builds every form and compares it with that list. The other tests mostly bind short XML texts
// and check that a bad one is refused with a message about the culprit and leaves no document
// registered, and that a good one is put in order and completed. The last one loads a fixture and
// follows the order in which persons enter the two person lists.
struct TFormCase
{
    TLOType Type;
    // The element's name in the XML, which differs from the enum name for some forms:
    // tlotEgyszemélyesKftAlapítóOkirat is written as ESzKftAlapítóOkirat.
    const char16_t *Element;
    // Compared as a whole list, so a missing, an extra and a misplaced chapter all fail.
    QStringList Chapters;
    // Repeated elements (path under the form) and how many a new document holds.
    QList<std::pair<QString, int>> Sequences;
};

// Splits at single spaces and keeps empty parts. Where a list runs over several literals, each one
// but the last must therefore end in a space, or two names would fuse; a doubled space would add
// an empty name.
QStringList Words(const char16_t *Text)
{
    return Q(Text).split(QLatin1Char(' '));
}

// The list is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. The counts reflect how few items a form may start with: Kft, Zrt and KKT begin with
// two members, while the Bt begins with one Tag in each of its two groups.
const QList<TFormCase> &FormCases()
{
    static const QList<TFormCase> cases = {
        {tlotBtTársaságiSzerződés, u"BtTársaságiSzerződés",
         Words(u"ÁltalánosAdatok Beltagok Kültagok TevékenységiKörök MűködésIdőtartama Vagyon Pótbefizetés TagokGyűlése "
               u"ÜgyvezetésKépviselet EgyüttesKépviselet Cégvezetők FelügyelőBizottság Könyvvizsgáló KözleményHelye Kelt "
               u"Ellenjegyzés"),
         {{"Beltagok/Tag", 1}, {"Kültagok/Tag", 1}, {"TevékenységiKörök/TovábbiTevékenység", 1},
          {"ÁltalánosAdatok/CégTelephelyek/Telephely", 1}, {"Beltagok/Tag/TörzsBetét/NemPénzbeliVagyoniHozzájárulás", 1}}},
        {tlotKftTársaságiSzerződés, u"KftTársaságiSzerződés",
         Words(u"ÁltalánosAdatok Tagok TevékenységiKörök MűködésIdőtartama Törzstőke Pótbefizetés KözösÜzletrész "
               u"ÜzletrészÁtruházás NyereségFelosztás TagGyűlés ÜgyvezetésKépviselet Cégvezetők EgyüttesKépviselet "
               u"FelügyelőBizottság Könyvvizsgáló KözleményHelye Kelt Ellenjegyzés"),
         {{"Tagok/Tag", 2}, {"ÜgyvezetésKépviselet/Ügyvezető", 1}, {"KözösÜzletrész/Üzletrész", 1},
          {"KözösÜzletrész/Üzletrész/Jogosultak/TagNév", 1}, {"EgyüttesKépviselet/Együttes", 1},
          {"EgyüttesKépviselet/Együttes/Név", 2}, {"Cégvezetők/Cégvezető", 1}}},
        {tlotEgyszemélyesKftAlapítóOkirat, u"ESzKftAlapítóOkirat",
         Words(u"ÁltalánosAdatok Alapító TevékenységiKörök MűködésIdőtartama Törzstőke NyereségFelosztás "
               u"ÜgyvezetésKépviselet Cégvezetők EgyüttesKépviselet FelügyelőBizottság Könyvvizsgáló KözleményHelye Kelt "
               u"Ellenjegyzés"),
         {{"ÜgyvezetésKépviselet/Ügyvezető", 1}}},
        {tlotZrtAlapszabály, u"ZrtAlapszabály",
         Words(u"ÁltalánosAdatok Részvényesek TevékenységiKörök MűködésIdőtartama AlapTőke Részvény Pótbefizetés "
               u"RészvényÁtruházás NyereségFelosztás Közgyűlés ÜgyvezetésKépviselet Cégvezetők EgyüttesKépviselet "
               u"FelügyelőBizottság Könyvvizsgáló KözleményHelye Kelt Ellenjegyzés"),
         {{"Részvényesek/Részvényes", 2}, {"RészvényÁtruházás/MegtagadásOka", 1}, {"ÜgyvezetésKépviselet/Ügyvezető", 1}}},
        {tlotEgyszemélyesZrtAlapszabály, u"EszZrtAlapszabály",
         Words(u"ÁltalánosAdatok Részvényes TevékenységiKörök MűködésIdőtartama AlapTőke Részvény NyereségFelosztás "
               u"ÜgyvezetésKépviselet Cégvezetők EgyüttesKépviselet FelügyelőBizottság Könyvvizsgáló KözleményHelye Kelt "
               u"Ellenjegyzés"),
         {{"AlapTőke/NemPénzbeliVagyoniHozzájárulás", 1}}},
        {tlotKKTTársaságiSzerződés, u"KKTTársaságiSzerződés",
         Words(u"ÁltalánosAdatok Tagok TevékenységiKörök MűködésIdőtartama Vagyon Pótbefizetés TagokGyűlése "
               u"ÜgyvezetésKépviselet EgyüttesKépviselet Cégvezetők FelügyelőBizottság Könyvvizsgáló KözleményHelye Kelt "
               u"Ellenjegyzés"),
         {{"Tagok/Tag", 2}}},
        {tlotEgyéniCégAlapítóOkirat, u"EgyéniCégAlapítóOkirat",
         Words(u"ÁltalánosAdatok Tag TevékenységiKörök MűködésIdőtartama Tőke NyereségFelosztás ÜgyvezetésKépviselet "
               u"Cégvezetők EgyüttesKépviselet FelügyelőBizottság Könyvvizsgáló Kelt Ellenjegyzés"),
         {{"ÜgyvezetésKépviselet/Ügyvezető", 1}, {"Tőke/NemPénzbeliVagyoniHozzájárulás", 1}}},
        {tlotVégrehajtóiIrodaAlapítóOkirat, u"VégrehajtóiIrodaAlapítóOkirat",
         Words(u"ÁltalánosAdatok Tagok Főtevékenység Törzstőke Pótbefizetés KözösÜzletrész ÜzletrészÁtruházás "
               u"NyereségFelosztás TagGyűlés ÜgyvezetésKépviselet Cégvezetők EgyüttesKépviselet FelügyelőBizottság "
               u"Könyvvizsgáló Kelt Ellenjegyzés"),
         {{"Tagok/Tag", 2}, {"ÜgyvezetésKépviselet/Irodavezető", 1}}},
        {tlotEszVégrehajtóiIrodaAlapítóOkirat, u"EszVégrehajtóiIrodaAlapítóOkirat",
         Words(u"ÁltalánosAdatok Alapító Főtevékenység Törzstőke NyereségFelosztás ÜgyvezetésKépviselet Cégvezetők "
               u"FelügyelőBizottság Könyvvizsgáló Kelt Ellenjegyzés"),
         {{"FelügyelőBizottság/FelügyelőBizottságiTag", 1}}},
    };
    return cases;
}

// Splits off the last name of the path and counts the children of that name under the rest. For
// "EgyüttesKépviselet/Együttes/Név" it goes to "EgyüttesKépviselet/Együttes" and counts the Név
// elements, two in a new Kft. If the parent does not exist the result is -1, which cannot be taken
// for a parent with no such children.
int CountAt(const vk::xml::Node &Form, const QString &Path)
{
    // Without a slash this is -1: the parent is then the form itself, and Mid from -1 + 1 = 0
    // takes the whole path as the name.
    const qsizetype slash = Path.lastIndexOf(QLatin1Char('/'));
    const vk::xml::Node parent = slash < 0 ? Form : At(Form, Path.left(slash));
    return parent.isNull() ? -1 : int(ChildNames(parent).count(Path.mid(slash + 1)));
}

} // namespace

TEST(LODocument, NewDocumentOfEveryFormHoldsItsChaptersInOrder)
{
    for (const TFormCase &c : FormCases()) {
        // Adds the form's name to each failure in this round of the loop, as most checks below do
        // not print it.
        SCOPED_TRACE(Q(c.Element).toStdString());
        std::unique_ptr<TvkDocument> document = NewLODocument(c.Type);
        TLétesítőOkirat *root = LODocumentRoot(*document);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetLOType(), c.Type);
        const vk::xml::Node rootNode = document->GetXMLDocument()->documentElement();
        EXPECT_EQ(rootNode.nodeName(), "lo:LétesítőOkirat");
        // Exactly two children: the form-filler data first, then the chosen form and no trace of
        // the other forms.
        EXPECT_EQ(ChildNames(rootNode), QStringList({"NyomtatványkitöltőAdatok", Q(c.Element)}));
        // The data counts as unchanged, so a new document does not look edited, and the must-keep
        // mark is what distinguishes it from empty parts that may be dropped.
        EXPECT_FALSE(root->NyomtatványkitöltőAdatok->Changed());
        EXPECT_TRUE(root->NyomtatványkitöltőAdatok->GetMustKeep());
        const vk::xml::Node form = root->CompanyForm()->GetXMLNode();
        EXPECT_EQ(ChildNames(form), c.Chapters);
        for (const auto &[path, count] : c.Sequences)
            EXPECT_EQ(CountAt(form, path), count) << path.toStdString();
        // Nothing is filled: the form is in error with its own message.
        EXPECT_EQ(root->CompanyForm()->GetState(), vksError);
    }
}

TEST(LODocument, UnknownTypeIsRefusedBeforeAnythingIsMade)
{
    // Written as try and catch because the message is checked as well as the fact that something
    // is thrown. FAIL covers the case where nothing is.
    try {
        NewLODocument(tlotUnknown);
        FAIL() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_EQ(vk::exceptionText(e), "Hibás dokumentum típus.");
    }
    // The second half skips NewLODocument and constructs the root handler directly, so the refusal
    // has to come from the constructor itself.
    auto document = std::make_unique<TvkDocument>(vk::xml::Document::create());
    try {
        TLétesítőOkirat root(document.get(), tlotUnknown);
        FAIL() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_EQ(vk::exceptionText(e), "Hibás dokumentum típus.");
    }
    // The document outlives the failed constructor, so a handler registered before the refusal
    // would still be counted here.
    EXPECT_EQ(document->HandlerCount(), 0);
}

TEST(LODocument, RefusedFilesNameWhatIsWrong)
{
    const QString kft = QStringLiteral("KftTársaságiSzerződés");
    struct Case
    {
        const char *name;
        QString text;
        QString message;
    };
    // The message names the element at fault, not the chapter around it. With two forms it is the
    // Kft that is named, although it comes first in the file, and stray text beside elements gives
    // the message without a name. Határozatlan is refused as false because it states something by
    // being present, while ElővásárlásiJog is an ordinary boolean and is refused only for a word
    // like "igen".
    const Case cases[] = {
        {"unknown element in a chapter", FormFile(kft, "<Kelt><Hely>Pécs</Hely><Óra>12</Óra></Kelt>"),
         "Hibás XML elem: <Óra>"},
        {"unknown element beside the form",
         "<lo:LétesítőOkirat xmlns:lo=\"urn:lo\"><KftTársaságiSzerződés/><Melléklet/></lo:LétesítőOkirat>",
         "Hibás XML elem: <Melléklet>"},
        {"two company forms",
         "<lo:LétesítőOkirat xmlns:lo=\"urn:lo\"><KftTársaságiSzerződés/><BtTársaságiSzerződés/></lo:LétesítőOkirat>",
         "Hibás XML elem: <KftTársaságiSzerződés>"},
        {"foreign root", "<SzerződésMinta><KftTársaságiSzerződés/></SzerződésMinta>", "Hibás XML elem: <SzerződésMinta>"},
        {"countersignature with a child", FormFile(kft, "<Ellenjegyzés><Név>dr. X</Név></Ellenjegyzés>"),
         "Hibás XML elem: <Név>"},
        {"presence flag false",
         FormFile(kft, "<MűködésIdőtartama><Határozatlan>false</Határozatlan></MűködésIdőtartama>"),
         "Hibás XML elem: <Határozatlan>"},
        {"boolean other than true, false, 1, 0",
         FormFile(kft, "<ÜzletrészÁtruházás><ElővásárlásiJog>igen</ElővásárlásiJog></ÜzletrészÁtruházás>"),
         "Hibás XML elem: <ElővásárlásiJog>"},
        {"text in a composite", FormFile(kft, "<Kelt>Pécs, 2025</Kelt>"), "Hibás XML elem: <Kelt>"},
        {"text in an address", FormFile(kft, "<ÁltalánosAdatok><Székhely>Pécs</Székhely></ÁltalánosAdatok>"),
         "Hibás XML elem: <Székhely>"},
        {"text beside elements", FormFile(kft, "<Kelt><Hely>Pécs</Hely>szöveg</Kelt>"), "Hibás XML elem"},
        {"unknown element after three sites",
         FormFile(kft, "<ÁltalánosAdatok><CégTelephelyek><Telephely/><Telephely/><Telephely/><Fióktelep/>"
                       "</CégTelephelyek></ÁltalánosAdatok>"),
         "Hibás XML elem: <Fióktelep>"},
    };
    // A case that loads or fails with another text is reported by name, and the remaining cases
    // still run.
    for (const Case &c : cases)
        EXPECT_EQ(LoadError(c.text), c.message) << c.name;
}

TEST(LODocument, RefusedFileLeavesNothingBehind)
{
    // Under the sanitizer a handler or list left over would show as a leak or a
    // use after free; the document list must not keep the document either.
    const int before = vkDocumentList().Count();
    // The fault is the text x in Kelt, which comes after Tagok both in the file and in the form's
    // order. The refusal can thus come when handlers for the member and its person already exist
    // and have to be taken down again.
    EXPECT_THROW(Bind(FormFile("KftTársaságiSzerződés",
                               "<Tagok><Tag><SzemélyAdatok><TermészetesSzemély><Név>A</Név></TermészetesSzemély>"
                               "</SzemélyAdatok></Tag></Tagok><Kelt>x</Kelt>")),
                 ELOLoad);
    // Compared with the earlier count rather than with zero, so documents that were already in the
    // list do not matter.
    EXPECT_EQ(vkDocumentList().Count(), before);
}

TEST(LODocument, LoadingPutsChaptersInOrderAndKeepsComments)
{
    // The file has Kelt before ÁltalánosAdatok, the reverse of the form's order, with a comment
    // between the two.
    std::unique_ptr<TvkDocument> document = Bind(FormFile(
        "KftTársaságiSzerződés",
        "<Kelt><Hely>Pécs</Hely><Dátum>2025-03-01</Dátum></Kelt><!--megjegyzés--><ÁltalánosAdatok><Cégnév>Alfa Kft."
        "</Cégnév></ÁltalánosAdatok><KözleményHelye>Cégközlöny</KözleményHelye>"));
    const vk::xml::Node form = LODocumentRoot(*document)->CompanyForm()->GetXMLNode();
    const QStringList names = ChildNames(form);
    EXPECT_EQ(names.first(), "ÁltalánosAdatok");
    // Other chapters lie between these two, so only their relative order is checked.
    EXPECT_LT(names.indexOf("KözleményHelye"), names.indexOf("Kelt"));
    // Ellenjegyzés is not in the file at all; loading adds the chapters that are absent and puts
    // them in their places.
    EXPECT_EQ(names.last(), "Ellenjegyzés");
    EXPECT_EQ(At(form, "ÁltalánosAdatok/Cégnév").peekText(), "Alfa Kft.");
    // Looks only for the comment's survival among the form's children. Where it ends up after the
    // reordering is left open.
    bool comment = false;
    for (vk::xml::Node child = form.firstChild(); !child.isNull(); child = child.nextSibling())
        comment = comment || (child.isComment() && child.peekText() == "megjegyzés");
    EXPECT_TRUE(comment);
    // A Kft needs two members: the one in the file is padded.
    EXPECT_EQ(CountAt(form, "Tagok/Tag"), 2);
}

TEST(LODocument, BooleanOneIsReadAndKeptAsTrue)
{
    // Covers both kinds of boolean: two ordinary ones, given as 1 and 0, and the presence flag
    // Határozatlan, given as 1.
    std::unique_ptr<TvkDocument> document = Bind(FormFile(
        "KftTársaságiSzerződés", "<ÜzletrészÁtruházás><ElővásárlásiJog>1</ElővásárlásiJog>"
                                 "<KívülállóraÁtruházáshozBelegyezésSzükséges>0</KívülállóraÁtruházáshozBelegyezésSzükséges>"
                                 "</ÜzletrészÁtruházás><MűködésIdőtartama><Határozatlan>1</Határozatlan></MűködésIdőtartama>"));
    auto *root = LODocumentRoot(*document);
    EXPECT_TRUE(root->KftTársaságiSzerződés->ÜzletrészÁtruházás->ElővásárlásiJog->IsTrue());
    EXPECT_TRUE(root->KftTársaságiSzerződés->ÜzletrészÁtruházás->KívülállóraÁtruházáshozBelegyezésSzükséges->IsFalse());
    EXPECT_TRUE(root->KftTársaságiSzerződés->MűködésIdőtartama->Határozatlan->IsTrue());
    vk::xml::DocumentPtr clean;
    ASSERT_TRUE(ExportCleanLODocument(*document, clean));
    // The digit is accepted on reading, but the clean copy spells the value out as the word true.
    const QString text = clean->toString();
    EXPECT_TRUE(text.contains("<ElővásárlásiJog>true</ElővásárlásiJog>"));
    EXPECT_TRUE(text.contains("<Határozatlan>true</Határozatlan>"));
}

TEST(LODocument, PersonListsHoldThePersonsInCreationOrder)
{
    std::unique_ptr<TvkDocument> document = LoadLODocument(QStringLiteral(VK_FIXTURES_DIR "/founding/kft.xml"));
    TLétesítőOkirat *root = LODocumentRoot(*document);
    // Turns each handler into "element:name", such as "Cégmutató:Béta Zrt.". The flag selects the
    // child that holds the name, Elnevezés for a firm and Név for a person. An entry without a
    // name ends in the colon, which the filter below relies on.
    auto names = [](const TNodeHandlerList &List, bool Firm) {
        QStringList result;
        for (TvkNodeHandler *handler : List) {
            const vk::xml::Node node = handler->GetXMLNode();
            const QString name = At(node, Firm ? "Elnevezés" : "Név").peekText();
            result << node.localName() + QLatin1Char(':') + name;
        }
        return result;
    };
    const QStringList natural = names(root->TermészetesSzemélyekNHList(), false);
    QStringList firms = names(root->NemTermészetesSzemélyekNHList(), true);
    // Every firm element registers, the empty alternatives of persons too.
    firms.removeIf([](const QString &Name) { return Name.endsWith(QLatin1Char(':')); });
    // The member firm comes before the audit firm, in line with the order of their chapters.
    EXPECT_EQ(firms, QStringList({"Cégmutató:Béta Zrt.", "Cégmutató:Audit Kft."}));
    EXPECT_TRUE(natural.contains("KépviseletreJogosult:Kovács Anna"));
    EXPECT_TRUE(natural.contains("TermészetesSzemély:Nagy Péter"));
    EXPECT_TRUE(natural.contains("Cégvezető:Szabó Éva"));
    // Nagy Péter is a member himself and Kovács Anna represents the member firm that comes after
    // him, so her entry is the later one.
    EXPECT_TRUE(natural.indexOf("TermészetesSzemély:Nagy Péter") < natural.indexOf("KépviseletreJogosult:Kovács Anna"));
    // The last entry of the firm list is expected in the natural persons' list as well. Its index
    // there can be used on natural, because names adds exactly one string per handler and, unlike
    // firms, that list has had nothing removed.
    const qsizetype auditFirm = root->TermészetesSzemélyekNHList().indexOf(root->NemTermészetesSzemélyekNHList().last());
    EXPECT_GE(auditFirm, 0);
    // Its responsible auditor registered first.
    EXPECT_EQ(natural.at(auditFirm - 1), "FelelősSzemély:Tóth Gábor");
}
