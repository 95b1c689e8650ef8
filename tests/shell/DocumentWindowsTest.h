#pragma once

// What the tests of the program's document windows in the main window share:
// the three kinds of document window registered as the program registers them
// at start-up, the welcome window closed at once, and generated documents saved
// as the program saves them. Only programs that compile the three windows'
// sources (src/app) include it.

#include "ShellTestSupport.h"

#include "app/ContractTemplateDocumentWindow.h"
#include "app/CourtFormDocumentWindow.h"
#include "app/FoundingDocumentWindow.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "founding/model/ULOSamples.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "framework/model/Uvk4Document.h"

namespace shelltest {

class DocumentWindowsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterCourtFormDocumentWindow();
        RegisterContractTemplateDocumentWindow();
        RegisterFoundingDocumentWindow();
    }
    void TearDown() override
    {
        RegisterDocumentWindow(dkKérelem, nullptr);
        RegisterDocumentWindow(dkSzerződésminta, nullptr);
        RegisterDocumentWindow(dkLétesítőOkirat, nullptr);
        ShellTest::TearDown();
    }

    // The welcome window of the first showing is closed at once.
    ModalScript m_Modal{[](QDialog &) { return 0; }};

    // A registration request of a Kft with every field filled; its path, empty
    // when it could not be written.
    QString SavedRequest()
    {
        const std::unique_ptr<TvkDocument> Document =
            URequestSamples::GenerateRequest(dtRegistration, TFirmTypeID(7), 2, true);
        vk::xml::DocumentPtr Clean;
        const QString FileName = DataRoot() + QStringLiteral("request.xml");
        if (!Document || !Uvk4XMLGenerator::ExportCleanCourtForm(*Document, Clean) || !Clean->saveToFile(FileName).isEmpty())
            return QString();
        return FileName;
    }

    // A founding document of the form with every leaf and about Items list
    // items filled; its path, empty when it could not be written.
    QString SavedFoundingDocument(TLOType Form, int Items)
    {
        const std::unique_ptr<TvkDocument> Document = Uvk4LOXML::NewLODocument(Form);
        ULOSamples::FillSamples(*Document, Items);
        vk::xml::DocumentPtr Clean;
        const QString FileName = DataRoot() + QStringLiteral("founding.xml");
        if (!Uvk4LOXML::ExportCleanLODocument(*Document, Clean) || !Clean->saveToFile(FileName).isEmpty())
            return QString();
        return FileName;
    }
};

} // namespace shelltest
