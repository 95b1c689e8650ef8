// Generated requests are what a user could have typed: a realistic
// registration of every company form, written as its clean copy and opened
// again, holds no error; every kind of request can be generated for every form.

#include "CourtFormTestSupport.h"

#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"

#include "framework/model/UDocumentInformation.h"

#include <QTemporaryDir>

using namespace courtformtest;
using namespace Qt::StringLiterals;

namespace {

// Where the errors of Element come from: the error chain followed down from
// Element to the elements whose own state is the error, with their hints.
void CollectErrors(TvkDocument &Document, const vk::xml::Node &Element, const QString &Path, QStringList &Errors)
{
    const QString Here = Path + u'/' + Element.localName();
    const auto InError = [&](const vk::xml::Node &Node) {
        TvkNodeHandler *Handler = Document.GetHandler(Node);
        return Handler && Handler->GetState() == vksError ? Handler : nullptr;
    };
    bool Deeper = false;
    for (int I = 0; I < Element.attributeCount(); ++I)
        if (TvkNodeHandler *Handler = InError(Element.attributeAt(I))) {
            Errors << Here + u"/@"_s + Element.attributeAt(I).localName() + u": "_s + Handler->GetStateString();
            Deeper = true;
        }
    for (vk::xml::Node Child = Element.firstChild(); !Child.isNull(); Child = Child.nextSibling())
        if (Child.isElement() && InError(Child)) {
            CollectErrors(Document, Child, Here, Errors);
            Deeper = true;
        }
    if (!Deeper)
        if (TvkNodeHandler *Handler = InError(Element))
            Errors << Here + u": "_s + Handler->GetStateString();
}

QString Reopened(TvkDocument &Document, QTemporaryDir &Dir, std::unique_ptr<TvkDocument> &Loaded)
{
    vk::xml::DocumentPtr Clean;
    if (!ExportCleanCourtForm(Document, Clean))
        return u"no clean copy"_s;
    const QString File = Dir.filePath(u"generated.xml"_s);
    if (const QString Error = Clean->saveToFile(File); !Error.isEmpty())
        return Error;
    Loaded = LoadCourtFormRequest(File);
    return QString();
}

class GeneratedRegistrationTest : public testing::TestWithParam<int>
{
};

TEST_P(GeneratedRegistrationTest, OpensAgainWithoutErrors)
{
    const auto Form = static_cast<TFirmTypeID>(GetParam());
    std::unique_ptr<TvkDocument> Generated = URequestSamples::GenerateRequest(dtRegistration, Form, 60);
    QTemporaryDir Dir;
    std::unique_ptr<TvkDocument> Loaded;
    ASSERT_EQ(Reopened(*Generated, Dir, Loaded), QString());
    const vk::xml::Node Root = Loaded->GetXMLDocument()->documentElement();
    QStringList Errors;
    CollectErrors(*Loaded, Root, QString(), Errors);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_NE(Loaded->GetDocumentElementHandler()->GetState(), vksError)
        << Loaded->GetDocumentElementHandler()->GetStateString().toStdString();
}

// Form 0 is a request whose company form is not chosen yet: never without errors.
INSTANTIATE_TEST_SUITE_P(EveryForm, GeneratedRegistrationTest, testing::Range(1, int(MaxFirmTypeID) + 1));

TEST(GeneratedRequests, EveryKindOfEveryFormIsFilledAndOpensAgain)
{
    for (const TDocumentType Kind : {dtRegistration, dtChange, dtReservation}) {
        for (int Form = 0; Form <= MaxFirmTypeID; ++Form) {
            SCOPED_TRACE(testing::Message() << "kind " << int(Kind) << " form " << Form);
            for (const bool AllFields : {false, true}) {
                std::unique_ptr<TvkDocument> Generated =
                    URequestSamples::GenerateRequest(Kind, static_cast<TFirmTypeID>(Form), 30, AllFields);
                QTemporaryDir Dir;
                std::unique_ptr<TvkDocument> Loaded;
                ASSERT_EQ(Reopened(*Generated, Dir, Loaded), QString());
                EXPECT_EQ(Loaded->GetDocumentType(), Kind);
                EXPECT_TRUE(Loaded->GetDocumentElementHandler()->Changed());
            }
            if (Kind == dtReservation)
                break;
        }
    }
}

// The voting-right choice of the members holds a text the page offers.
TEST(GeneratedRequests, AKftMemberVotesWithTheCaptionOfAChoice)
{
    std::unique_ptr<TvkDocument> Generated = URequestSamples::GenerateRequest(dtRegistration, 7, 20);
    const QString Text = Generated->GetXMLDocument()->toString();
    EXPECT_TRUE(Text.contains(u"<SzavazatiJogMértéke>A szavazati jog mértéke meghaladja az 50%-ot</SzavazatiJogMértéke>"_s))
        << Text.toStdString();
}

} // namespace
