// Joint signatories numbered across their groups, and the countersignature in
// both of its forms.

#include "ContractTestSupport.h"

#include "framework/model/UTextUtils.h"

#include <gtest/gtest.h>

using namespace contracttest;

namespace {

// Joint signatories must carry one running number through their groups, and a countersigner must
// be stored either as one composed Base64 text or in separate plain fields. This helper walks the
// groups in order and joins their numbers into one list, which shows at once whether a group
// continues where the previous one ended. The countersigner tests get their data from Lawyer, hand
// it to FillCounterSigner and read back the node text. Base64 mode has to be switched on before
// that call, because it decides the form that is written.
QStringList JointNumbers(TCégjegyzés *Cégjegyzés)
{
    QStringList numbers;
    for (int i = 0; i < Cégjegyzés->Együttes->AlrovatCount(); ++i)
        numbers << Numbers(Cégjegyzés->Együttes->GetAlrovat(i)->EgyüttJegyzők);
    return numbers;
}

TEST(ContractSignatories, JointSignatoriesAreNumberedAcrossGroups)
{
    TTemplate t = NewTemplate(vkSZMKft);
    TCégjegyzés *cégjegyzés = t.Root->ÁltalánosAdatok->Cégjegyzés;
    TFelsorolás<TAlrovat_Együttes> *együttes = cégjegyzés->Együttes;
    TFelsorolás<TAlrovat_Név> *first = együttes->GetAlrovat(0)->EgyüttJegyzők;
    first->ContinueAlrovat(first->GetAlrovat(0));
    // The first group holds 1 and 2 by now, so the signatory that comes with the new group is 3
    // and the one continued after it is 4.
    TAlrovat_Együttes *group2 = együttes->ContinueAlrovat(együttes->GetAlrovat(0));
    group2->EgyüttJegyzők->ContinueAlrovat(group2->EgyüttJegyzők->GetAlrovat(0));
    EXPECT_EQ(JointNumbers(cégjegyzés), (QStringList{"1", "2", "3", "4"}));
    // The independent signatories have their own numbers.
    EXPECT_EQ(Numbers(cégjegyzés->Önálló), QStringList{"1"});

    first->RemoveAlrovat(first->GetAlrovat(0));
    first->SorszámUpdate();
    EXPECT_EQ(JointNumbers(cégjegyzés), (QStringList{"1", "2", "3"}));

    // A state update of any list keeps the continuous numbers.
    t.Root->GetState();
    // Makes this one list compute its state again. Had it counted from its own start, its entries
    // would fall back from 2 and 3 to 1 and 2.
    group2->EgyüttJegyzők->InvalidateState();
    group2->EgyüttJegyzők->GetState();
    EXPECT_EQ(JointNumbers(cégjegyzés), (QStringList{"1", "2", "3"}));

    // An empty signatory of the second group differs from its list's own
    // number: it counts as given, is saved and reports its empty name.
    TAlrovat_Név *empty = group2->EgyüttJegyzők->GetAlrovat(0);
    EXPECT_EQ(empty->Sorszám->GetXMLNode().peekText(), QStringLiteral("2"));
    EXPECT_EQ(empty->GetState(), vksError);
    EXPECT_EQ(empty->GetStateString(), QStringLiteral("A név megadása kötelező."));
    EXPECT_TRUE(CleanText(*t.Document).contains(QStringLiteral("<EgyüttJegyzők><Alrovat sorszám=\"2\"><Név/>")));
}

// A signatory whose continuous number comes back to its list's own number is
// no longer given: its state is computed again.
TEST(ContractSignatories, RenumberingReachesComputedStates)
{
    TTemplate t = NewTemplate(vkSZMKft);
    TFelsorolás<TAlrovat_Együttes> *együttes = t.Root->ÁltalánosAdatok->Cégjegyzés->Együttes;
    TFelsorolás<TAlrovat_Név> *first = együttes->GetAlrovat(0)->EgyüttJegyzők;
    TAlrovat_Együttes *group2 = együttes->ContinueAlrovat(együttes->GetAlrovat(0));
    TAlrovat_Név *signatory = group2->EgyüttJegyzők->GetAlrovat(0);
    EXPECT_EQ(signatory->Sorszám->GetXMLNode().peekText(), QStringLiteral("2"));
    // Reading both states here matters: they are computed while the number is still 2, so the
    // later vksIrrelevant proves a new computation and not just a first one.
    EXPECT_EQ(signatory->GetState(), vksError);
    EXPECT_EQ(group2->GetState(), vksError);

    // Leaves the first group without a signatory to count, which brings the one in the second
    // group from 2 down to 1.
    first->RemoveAlrovat(first->GetAlrovat(0));
    first->SorszámUpdate();
    EXPECT_EQ(signatory->Sorszám->GetXMLNode().peekText(), QStringLiteral("1"));
    EXPECT_EQ(signatory->GetState(), vksIrrelevant);
    EXPECT_EQ(group2->GetState(), vksIrrelevant);
}

TEST(ContractSignatories, LoadedJointSignatoriesAreRenumbered)
{
    // The entries carry no sorszám attribute, so the numbers expected after binding can't come
    // from the text.
    const QString group = QStringLiteral("<Alrovat><EgyüttJegyzők><Alrovat><Név>%1</Név></Alrovat>"
                                         "<Alrovat><Név>%2</Név></Alrovat></EgyüttJegyzők></Alrovat>");
    TTemplate t = BindText(QStringLiteral("<SzerződésMinta><ÁltalánosAdatok><Cégjegyzés><Együttes>%1%2</Együttes>"
                                          "</Cégjegyzés></ÁltalánosAdatok></SzerződésMinta>")
                               .arg(group.arg("A", "B"), group.arg("C", "D")));
    ASSERT_TRUE(t.Root) << t.Error.toStdString();
    EXPECT_EQ(JointNumbers(t.Root->ÁltalánosAdatok->Cégjegyzés), (QStringList{"1", "2", "3", "4"}));
}

// Only the name varies between tests. The lawyer's location and the date stay empty, so the
// composed text has three lines and none for the missing parts.
TCounterSigner Lawyer(const QString &Name)
{
    // Designated initialisers must follow the order in which TCounterSigner declares its members.
    return {.LawyerName = Name,
            .LawyerLocation = QString(),
            .CountersignLocation = QStringLiteral("Győr"),
            .CountersignDate = QString(),
            .LawyerID = QStringLiteral("K123")};
}

TEST(ContractCounterSigner, Base64ModeComposesTheLinesOnce)
{
    TTemplate t = NewTemplate(vkSZMKft);
    TZáróRendelkezések *záró = t.Root->ÁltalánosAdatok->ZáróRendelkezések;
    záró->Ellenjegyezte->SetBase64EncodeText(true);
    modeltest::MockControl control;
    // The element writes to this control during the fill and takes typed text from it later, so
    // the control has to stay alive while it is attached.
    záró->Ellenjegyezte->SetXMLInputControl(&control);

    t.Root->FillCounterSigner(Lawyer(QStringLiteral("Dr. Szőke Űrs")));
    const QString expected =
        QStringLiteral("Ellenjegyezte: Dr. Szőke Űrs\r\nEllenjegyzés helye: Győr\r\nKASZ: K123");
    const QString stored = záró->Ellenjegyezte->GetXMLNode().peekText();
    EXPECT_EQ(stored, Base64EncodeText(expected, false));
    // The name contains ő and Ű, which Latin-1 lacks, so the round trip also shows that such
    // letters survive encoding.
    EXPECT_EQ(Base64DecodeText(stored, false), expected);
    EXPECT_EQ(control.Value, expected);
    // Plain fields stay as they were.
    EXPECT_TRUE(záró->KASZ->GetXMLNode().peekText().isEmpty());

    // Differs in name and location, so the unchanged node text below shows that a filled element
    // is not composed again.
    TCounterSigner other = Lawyer(QStringLiteral("Másik Ügyvéd"));
    other.LawyerLocation = QStringLiteral("Pécs");
    t.Root->FillCounterSigner(other);
    EXPECT_EQ(záró->Ellenjegyezte->GetXMLNode().peekText(), stored);

    // What the user types is stored encoded.
    control.Type(QStringLiteral("Ellenjegyezte: Ődön"));
    EXPECT_EQ(Base64DecodeText(záró->Ellenjegyezte->GetXMLNode().peekText(), false), QStringLiteral("Ellenjegyezte: Ődön"));
    // Detached before the end because control is declared after the template and is destroyed
    // first; the element would otherwise keep a pointer to a dead object.
    záró->Ellenjegyezte->SetXMLInputControl(nullptr);
}

TEST(ContractCounterSigner, Base64ModeTreatsAnUndecodableTextAsEmpty)
{
    TTemplate t = NewTemplate(vkSZMKft);
    TEllenjegyezte *ellenjegyezte = t.Root->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte;
    ellenjegyezte->SetBase64EncodeText(true);
    // The node is not empty, but @ is outside the Base64 alphabet. The decoded text decides, so
    // the next fill replaces this content.
    ellenjegyezte->SetXMLNodeText(QStringLiteral("@@ nem base64 @@"));
    EXPECT_TRUE(ellenjegyezte->DecodedText().isEmpty());
    t.Root->FillCounterSigner(Lawyer(QStringLiteral("Dr. Kiss")));
    EXPECT_EQ(ellenjegyezte->DecodedText(),
              QStringLiteral("Ellenjegyezte: Dr. Kiss\r\nEllenjegyzés helye: Győr\r\nKASZ: K123"));
    // Without a lawyer nothing is composed and the element is emptied.
    TTemplate u = NewTemplate(vkSZMKft);
    TEllenjegyezte *üres = u.Root->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte;
    üres->SetBase64EncodeText(true);
    // Place and KASZ number are still given here, so the missing name alone prevents the
    // composition.
    u.Root->FillCounterSigner(Lawyer(QString()));
    EXPECT_TRUE(üres->GetXMLNode().peekText().isEmpty());
}

// Without Base64 mode the name goes to Ellenjegyezte and the number to KASZ, each judged by
// itself: a missing name doesn't keep K123 from being stored.
TEST(ContractCounterSigner, PlainModeFillsOnlyEmptyFields)
{
    const struct
    {
        const char *name;
        const char16_t *lawyer;
        const char16_t *ellenjegyezte;
        const char16_t *kasz;
    } cases[] = {
        {"with a lawyer", u"Dr. Kiss Ödön", u"Dr. Kiss Ödön", u"K123"},
        {"without a lawyer name", u"", u"", u"K123"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TTemplate t = NewTemplate(vkSZMBt);
        TZáróRendelkezések *záró = t.Root->ÁltalánosAdatok->ZáróRendelkezések;
        t.Root->FillCounterSigner(Lawyer(QString::fromUtf16(c.lawyer)));
        EXPECT_EQ(záró->Ellenjegyezte->GetXMLNode().peekText(), QString::fromUtf16(c.ellenjegyezte));
        EXPECT_EQ(záró->KASZ->GetXMLNode().peekText(), QString::fromUtf16(c.kasz));
        EXPECT_TRUE(záró->Kelt->GetXMLNode().peekText().isEmpty());
        // A second lawyer changes nothing that is filled.
        TCounterSigner other = Lawyer(QStringLiteral("Másik"));
        other.LawyerID = QStringLiteral("K999");
        t.Root->FillCounterSigner(other);
        EXPECT_EQ(záró->KASZ->GetXMLNode().peekText(), QStringLiteral("K123"));
        // If the first lawyer had no name, the field was still open for the second one, so there
        // is no earlier value that must have been kept.
        if (*c.lawyer)
            EXPECT_EQ(záró->Ellenjegyezte->GetXMLNode().peekText(), QString::fromUtf16(c.ellenjegyezte));
    }
}

} // namespace
