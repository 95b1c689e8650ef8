// Document information and company forms.

#include "framework/model/UDocumentInformation.h"
#include "framework/model/UsrMessages.h"

#include "support/ScriptedPresenter.h"

#include "platform/xml/Dom.h"

#include <gtest/gtest.h>

namespace {

// The path is joined at compile time, so VK_FIXTURES_DIR has to be defined as a string literal.
QString Fixture(const char *Name)
{
    return QStringLiteral(VK_FIXTURES_DIR "/docinfo/") + QString::fromUtf8(Name);
}

vk::xml::DocumentPtr Parse(const QString &Xml)
{
    auto result = vk::xml::Document::parseString(Xml);
    // ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns a
    // value. The test is marked as failed, but execution goes on.
    if (!result)
        ADD_FAILURE() << result.error.toStdString();
    return result.document;
}

vk::xml::DocumentPtr Load(const char *Name)
{
    auto result = vk::xml::Document::load(Fixture(Name));
    if (!result)
        ADD_FAILURE() << result.error.toStdString();
    return result.document;
}

// A court-form request of the kind and with the "Cégforma" text given.
vk::xml::DocumentPtr Request(const QString &Element, const QString &Code, const QString &Content = QString())
{
    // The element name fills both the opening and the closing tag. Passing the three values in one
    // arg call replaces them in a single pass, so a percent sign in the content is not taken for a
    // placeholder.
    return Parse(QStringLiteral("<Nyomtatvány><%1 Cégforma=\"%2\">%3</%1></Nyomtatvány>").arg(Element, Code, Content));
}

} // namespace

TEST(DocumentInformation, FilesOfEveryKind)
{
    struct Case {
        const char *file;
        TDocumentKind kind;
        TDocumentType request;
        TFirmTypeID firm;
        QString shortFirm;
        TvkSZMType szm;
        TLOType lo;
    };
    // The fields depend on the kind of document: the request type is set for requests, the
    // template type for contract templates and the founding type for founding documents, and the
    // rest stay at their empty values. The two files of companies limited by shares report firm 0
    // here, although GetFirmFormCode below works out "10/Z" for both.
    const Case cases[] = {
        {"registration-09.xml", dkKérelem, dtRegistration, 7, "09", vkSZMUndefined, tlotUnknown},
        {"change-wildcard.xml", dkKérelem, dtChange, 13, "14", vkSZMUndefined, tlotUnknown},
        {"reservation.xml", dkKérelem, dtReservation, 0, "", vkSZMUndefined, tlotUnknown},
        {"registration-10-private-by-name.xml", dkKérelem, dtRegistration, 0, "", vkSZMUndefined, tlotUnknown},
        {"older-court-form-laplista.xml", dkKérelem, dtRegistration, 0, "", vkSZMUndefined, tlotUnknown},
        {"contract-template-bt.xml", dkSzerződésminta, dtNone, 0, "", vkSZMBt, tlotUnknown},
        {"extract.xml", dkKiadmány, dtNone, 0, "", vkSZMUndefined, tlotUnknown},
        {"founding-one-member-kft.xml", dkLétesítőOkirat, dtNone, 0, "", vkSZMUndefined,
         tlotEgyszemélyesKftAlapítóOkirat},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        TDocumentInformation info;
        GetFileInformation(Fixture(c.file), info);
        // The record keeps the full path as it was passed in.
        EXPECT_EQ(info.FileName, Fixture(c.file));
        EXPECT_EQ(info.DocumentKind, c.kind);
        EXPECT_EQ(info.VKDocumentType, c.request);
        EXPECT_EQ(info.FirmTypeID, c.firm);
        EXPECT_EQ(info.ShortFirmIDString, c.shortFirm);
        EXPECT_EQ(info.SZMDocumentType, c.szm);
        EXPECT_EQ(info.LODocumentType, c.lo);
    }
}

TEST(DocumentInformation, UnreadableFilesGiveAClearedRecord)
{
    for (const char *file : {"not-xml.xml", "no-such-file.xml"}) {
        SCOPED_TRACE(file);
        TDocumentInformation info;
        // Old values are put in first, so the test can tell a cleared record from one that was
        // left alone.
        info.FileName = QStringLiteral("stale");
        info.FirmTypeID = 7;
        GetFileInformation(Fixture(file), info);
        EXPECT_EQ(info.FileName, "");
        EXPECT_EQ(info.DocumentKind, dkUnknown);
        EXPECT_EQ(info.FirmTypeID, 0);
    }
}

TEST(DocumentInformation, ReadingNeverChangesTheDocument)
{
    // Inputs where a reader might be tempted to write: a wildcard to resolve, an attribute that is
    // missing, a form to be worked out, and parents without the children that are looked up.
    const QString cases[] = {
        "<Nyomtatvány><VáltozásbejegyzésiKérelem Cégforma=\"**\"/></Nyomtatvány>",
        "<Nyomtatvány><CégbejegyzésiKérelem/></Nyomtatvány>",
        "<Nyomtatvány><CégbejegyzésiKérelem Cégforma=\"10\"><Adatlap/></CégbejegyzésiKérelem></Nyomtatvány>",
        "<SzerződésMinta/>",
        "<SzerződésMinta><ÁltalánosAdatok/></SzerződésMinta>",
        "<LétesítőOkirat/>",
    };
    for (const QString &xml : cases) {
        SCOPED_TRACE(xml.toStdString());
        auto doc = Parse(xml);
        // Comparing the serialized bytes catches any added node or attribute, wherever it lands.
        const QByteArray before = doc->serialize();
        TDocumentInformation info;
        GetDocumentInformation(*doc, info);
        GetFirmFormCode(*doc);
        EXPECT_EQ(doc->serialize(), before);
    }
}

TEST(DocumentInformation, WildcardFirmFormIsRewrittenOnlyOnRequest)
{
    auto doc = Load("change-wildcard.xml");
    TDocumentInformation info;
    GetDocumentInformation(*doc, info);
    // Reading takes "**" in a change request as form 13, whose code is "14", but leaves the
    // attribute as it was.
    EXPECT_EQ(info.VKDocumentType, dtChange);
    EXPECT_EQ(info.FirmTypeID, 13);
    // Refers to the node inside the document, so the checks below see the rewritten attribute
    // without looking it up again.
    const vk::xml::Node request = doc->documentElement().findChild(SVáltozásbejegyzésiKérelem);
    EXPECT_EQ(request.attribute(SCégformaAttr), "**");

    EXPECT_TRUE(ReplaceWildcardFirmForm(*doc));
    EXPECT_EQ(request.attribute(SCégformaAttr), "14");
    // The result tells whether something was replaced. The code is "14" by now, so the second call
    // has nothing to do.
    EXPECT_FALSE(ReplaceWildcardFirmForm(*doc));

    // A registration keeps "**", which names no company form there.
    auto registration = Request(SCégbejegyzésiKérelem, QStringLiteral("**"));
    EXPECT_FALSE(ReplaceWildcardFirmForm(*registration));
    EXPECT_EQ(GetFirmTypeID(*registration), 0);
}

TEST(DocumentInformation, FirmTypeIDByCode)
{
    struct Case {
        QString code;
        TFirmTypeID id;
    };
    // The two digits decide, and text after a space is tolerated, so "09 Kft" gives 7. A slash
    // suffix has to match exactly: "10/Z" gives 8, while "10/Zrt" and "10/X" give 0. A bare "10"
    // also gives 0, as it does not say which of forms 8 and 9 is meant.
    const Case cases[] = {
        {"09", 7}, {"01", 1}, {"06", 4}, {"10/Z", 8}, {"10/Ny", 9}, {"10", 0}, {"10/X", 0}, {"10/Zrt", 0},
        {"23", 22}, {"14", 13}, {"1", 0}, {"99", 0}, {"", 0}, {"09 Kft", 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(GetFirmTypeID(*Request(SCégbejegyzésiKérelem, c.code)), c.id);
        EXPECT_EQ(GetFirmTypeID(*Request(SVáltozásbejegyzésiKérelem, c.code)), c.id);
    }
    // A name reservation has no firm form, so even a valid code is ignored there.
    EXPECT_EQ(GetFirmTypeID(*Request(SNévfoglalásiKérelem, QStringLiteral("09"))), 0);
}

TEST(DocumentInformation, FirmStrings)
{
    struct Case {
        TFirmTypeID id;
        QString full, shortForm, descriptor;
    };
    // Forms 8 and 9 share the full string and differ in the short code and the descriptor, so the
    // full string cannot be turned back into an ID. The code and the name are separated by two
    // spaces. IDs 0 and 23 lie outside the table and give empty strings.
    const Case cases[] = {
        {7, "09  Korlátolt felelősségű társaság", "09", "Korlátolt felelősségű társaság"},
        {8, "10  Részvénytársaság", "10/Z", "Zártkörűen működő részvénytársaság"},
        {9, "10  Részvénytársaság", "10/Ny", "Nyilvánosan működő részvénytársaság"},
        {21, "22  Külföldi székhelyű európai gazdasági egyesülés magyarországi telephelye", "22",
         "Külföldi székhelyű európai gazdasági egyesülés magyarországi telephelye"},
        {0, "", "", ""},
        {23, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GetFirmIDString(c.id), c.full);
        EXPECT_EQ(GetShortFirmIDString(c.id), c.shortForm);
        EXPECT_EQ(GetFirmDescriptorString(c.id), c.descriptor);
    }
}

TEST(DocumentInformation, ContractTemplateForms)
{
    struct Case {
        QString word;
        TvkSZMType type;
    };
    // Words are matched exactly, so a small initial letter or a trailing space gives the undefined
    // type. The spelling "Egszemélyes" is part of the match and has to stay as it is.
    const Case cases[] = {
        {"Korlátolt felelősségű társaság", vkSZMKft},
        {"Egszemélyes korlátolt felelősségű társaság", vkSZM1szKft},
        {"Egyszemélyes zártkörűen működő részvénytársaság", vkSZM1szZrt},
        {"Egyéni cég", vkSZMEc},
        {"betéti társaság", vkSZMUndefined},
        {"Betéti társaság ", vkSZMUndefined},
        {"", vkSZMUndefined},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        auto doc = Parse("<SzerződésMinta><ÁltalánosAdatok><CégTípus>" + c.word
                         + "</CégTípus></ÁltalánosAdatok></SzerződésMinta>");
        EXPECT_EQ(GetSZMType(*doc), c.type);
        // The way back is checked for known types alone, since several words lead to the undefined
        // one.
        if (c.type != vkSZMUndefined)
            EXPECT_EQ(SZMFirmFormWord(c.type), c.word);
    }
    EXPECT_EQ(SZMFirmFormWord(vkSZMUndefined), "");
}

TEST(DocumentInformation, FoundingDocumentForms)
{
    struct Case {
        QString children;
        TLOType type;
    };
    // The type comes from the child elements. Two names can mean the same type, and repeats of one
    // type agree, but two different types cancel out to unknown. NyomtatványkitöltőAdatok is
    // passed over and does not count as a type.
    const Case cases[] = {
        {"<KftTársaságiSzerződés/>", tlotKftTársaságiSzerződés},
        {"<ESzKftAlapítóOkirat/>", tlotEgyszemélyesKftAlapítóOkirat},
        {"<ESzKftAlapítóOkirat/><EgyszemélyesKftAlapítóOkirat/>", tlotEgyszemélyesKftAlapítóOkirat},
        {"<ZrtAlapszabály/><ZrtAlapszabály/>", tlotZrtAlapszabály},
        {"<ZrtAlapszabály/><EszZrtAlapszabály/>", tlotUnknown},
        {"<NyomtatványkitöltőAdatok/><EszVégrehajtóiIrodaAlapítóOkirat/>", tlotEszVégrehajtóiIrodaAlapítóOkirat},
        {"<NyomtatványkitöltőAdatok/>", tlotUnknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.children.toStdString());
        EXPECT_EQ(GetLOType(*Parse("<LétesítőOkirat>" + c.children + "</LétesítőOkirat>")), c.type);
    }
}

TEST(DocumentInformation, SetRequestFirmTypeWritesCodeAndName)
{
    auto registration = Request(SCégbejegyzésiKérelem, QString());
    SetRequestFirmType(*registration, 8);
    const vk::xml::Node request = registration->documentElement().firstChild();
    // The elements for the name did not exist and are created on the way. The attribute gets the
    // short code "10/Z", while the name element gets the full string, which does not tell private
    // from public.
    EXPECT_EQ(request.toXml(), "<CégbejegyzésiKérelem Cégforma=\"10/Z\"><ÁltalánosAdatok><Cégforma>"
                               "<CégformaMegnevezés>10  Részvénytársaság</CégformaMegnevezés></Cégforma>"
                               "</ÁltalánosAdatok></CégbejegyzésiKérelem>");
    // Reads the written code back, so writer and reader are shown to agree on form 8.
    EXPECT_EQ(GetFirmTypeID(*registration), 8);

    auto change = Parse(QStringLiteral("<Nyomtatvány><VáltozásbejegyzésiKérelem/></Nyomtatvány>"));
    SetRequestFirmType(*change, 7);
    // A change request gets the attribute alone, with no name element.
    EXPECT_EQ(change->documentElement().firstChild().toXml(), "<VáltozásbejegyzésiKérelem Cégforma=\"09\"/>");

    // A name reservation and a document that is no request at all must both be refused.
    for (const char *xml : {"<Nyomtatvány><NévfoglalásiKérelem/></Nyomtatvány>", "<SzerződésMinta/>"}) {
        SCOPED_TRACE(xml);
        auto other = Parse(QString::fromUtf8(xml));
        try {
            SetRequestFirmType(*other, 7);
            // Reached when the call returns normally, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const EBadDocumentTypeForFirmType &e) {
            EXPECT_EQ(e.message(), "Hibás dokumentum-típus cégtípus-beállításkor");
        }
    }
}

TEST(DocumentInformation, FirmFormCompatibility)
{
    const QString szm = QStringLiteral("<SzerződésMinta><ÁltalánosAdatok><CégTípus>%1</CégTípus></ÁltalánosAdatok></SzerződésMinta>");
    const QString lo = QStringLiteral("<LétesítőOkirat><%1/></LétesítőOkirat>");
    struct Case {
        const char *name;
        QString code, other;
        bool want;
    };
    // A form may match several founding documents: "09" accepts both the one-member deed and the
    // one-member template. The deed named for private companies fits "10/Z" but not "10/Ny". Form
    // "18" has a deed but rejects the template, and a second document that is neither a template
    // nor a recognised deed is refused.
    const Case cases[] = {
        {"Kft and one-member Kft deed", "09", lo.arg("EgyszemélyesKftAlapítóOkirat"), true},
        {"Kft and Bt template", "09", szm.arg("Betéti társaság"), false},
        {"Kft and one-member Kft template", "09", szm.arg("Egszemélyes korlátolt felelősségű társaság"), true},
        {"private Zrt and Zrt deed", "10/Z", lo.arg("ZrtAlapszabály"), true},
        {"public Zrt and Zrt deed", "10/Ny", lo.arg("ZrtAlapszabály"), false},
        {"bailiff office and template", "18", szm.arg("Betéti társaság"), false},
        {"bailiff office and deed", "18", lo.arg("EszVégrehajtóiIrodaAlapítóOkirat"), true},
        {"Kkt and Kkt deed", "03", lo.arg("KKTTársaságiSzerződés"), true},
        {"Kft and undecided deed", "09", lo.arg("Ismeretlen"), false},
        {"Kft and extract", "09", "<Cégjegyzék/>", false},
        {"Kft and request", "09", "<Nyomtatvány/>", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsFirmFormCompatible(*Request(SCégbejegyzésiKérelem, c.code), *Parse(c.other)), c.want);
    }
    // The order of arguments matters. This template and a "09" request do not fit when the request
    // comes first, as the table shows, but with the template first no restriction applies and the
    // result is true.
    EXPECT_TRUE(IsFirmFormCompatible(*Parse(szm.arg("Betéti társaság")), *Request(SCégbejegyzésiKérelem, "09")));
    EXPECT_TRUE(IsFirmFormCompatible(*Parse("<Cégjegyzék/>"), *Parse("<Cégjegyzék/>")));
}

TEST(DocumentInformation, FirmFormCodeOfCompaniesLimitedByShares)
{
    struct Case {
        const char *name;
        QString element, code, content, want;
    };
    const QString reg = SCégbejegyzésiKérelem;
    const QString chg = SVáltozásbejegyzésiKérelem;
    // The rows follow the order of decision. A code other than a bare "10" is returned as written;
    // next the page list and the form-dependent data are looked at, and last the company name.
    // Bearer shares point to a public company in a change request but decide nothing in a
    // registration. Names match in any letter case but need the full words, so "Példa Nyrt."
    // leaves "10".
    const Case cases[] = {
        {"another form as written", reg, "09", "", "09"},
        {"kind already written", chg, "10/Ny", "", "10/Ny"},
        {"older page list of a private company", reg, "10", "<LapLista><frmb09_01/></LapLista>", "10/Z"},
        {"older change page list", chg, "10", "<LapLista><frmv10_01/></LapLista>", "10/Z"},
        {"older page list of a public company", reg, "10", "<LapLista><frmb01_01/></LapLista>", "10/Ny"},
        {"registered shareholders", reg, "10", "<CégformátólFüggőAdatok><RészvényesekAdatai/></CégformátólFüggőAdatok>", "10/Z"},
        {"share transfer in a change", chg, "10", "<CégformátólFüggőAdatok><RészvényÁtruházás/></CégformátólFüggőAdatok>", "10/Z"},
        {"voting rights in a change", chg, "10", "<CégformátólFüggőAdatok><SzavazatiJogMértéke/></CégformátólFüggőAdatok>", "10/Z"},
        {"bearer shares in a change", chg, "10",
         "<CégformátólFüggőAdatok><BemutatóraSzólóRészvények/></CégformátólFüggőAdatok>", "10/Ny"},
        {"bearer shares in a registration", reg, "10",
         "<CégformátólFüggőAdatok><BemutatóraSzólóRészvények/></CégformátólFüggőAdatok>", "10"},
        {"applicant's name", reg, "10",
         "<Adatlap><KérelmezőAdatai><Név>Példa Zártkörűen Működő Részvénytársaság</Név></KérelmezőAdatai></Adatlap>", "10/Z"},
        {"company's name in a change", chg, "10",
         "<Adatlap><CégAzonosító><Név>PÉLDA NYILVÁNOSAN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG</Név></CégAzonosító></Adatlap>", "10/Ny"},
        {"name that tells nothing", reg, "10",
         "<Adatlap><KérelmezőAdatai><Név>Példa Nyrt.</Név></KérelmezőAdatai></Adatlap>", "10"},
        {"content wins over the name", chg, "10",
         "<Adatlap><CégAzonosító><Név>Példa Nyilvánosan Működő Részvénytársaság</Név></CégAzonosító></Adatlap>"
         "<CégformátólFüggőAdatok><RészvényesekAdatai/></CégformátólFüggőAdatok>", "10/Z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetFirmFormCode(*Request(c.element, c.code, c.content)), c.want);
    }
    EXPECT_EQ(GetFirmFormCode(*Load("registration-10-private-by-name.xml")), "10/Z");
    EXPECT_EQ(GetFirmFormCode(*Load("older-court-form-laplista.xml")), "10/Z");
    // The attribute is there, but not on a request element, so no code is returned.
    EXPECT_EQ(GetFirmFormCode(*Parse("<Cégjegyzék><Kiadmány Cégforma=\"10\"/></Cégjegyzék>")), "");
}

TEST(DocumentInformation, UndecidedKindIsAsked)
{
    const QString question = QString::fromUtf16(SAskPrivateCompanyLimitedByShares);
    // Has neither pages, form-dependent data nor a name, so the content cannot settle the kind and
    // the user has to be asked.
    auto undecided = Request(SCégbejegyzésiKérelem, QStringLiteral("10"));
    {
        // Each answer gets its own presenter in its own block, so the first script is gone before
        // the second begins.
        vktest::ScriptedPresenter presenter;
        presenter.expect(question, vk::Yes);
        EXPECT_EQ(GetFirmFormCodeAsking(*undecided), "10/Z");
    }
    {
        vktest::ScriptedPresenter presenter;
        // Answering No means a public company; the question asks about the private form.
        presenter.expect(question, vk::No);
        EXPECT_EQ(GetFirmFormCodeAsking(*undecided), "10/Ny");
    }
    // Has no scripted answer, because "09" is settled without a question.
    vktest::ScriptedPresenter silent;
    EXPECT_EQ(GetFirmFormCodeAsking(*Request(SCégbejegyzésiKérelem, QStringLiteral("09"))), "09");
}
