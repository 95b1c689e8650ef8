#pragma once

// A shell test with the program's three document windows registered as the
// program registers them at start-up, for tests that open documents through
// the main window. Only programs that compile the three windows' sources
// (src/app) include it.

#include "ShellTestSupport.h"

#include "app/ContractTemplateDocumentWindow.h"
#include "app/CourtFormDocumentWindow.h"
#include "app/FoundingDocumentWindow.h"
#include "shell/UDocumentWindow.h"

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

    // The welcome window of the main window's first showing is closed at once.
    ModalScript m_Modal{[](QDialog &) { return 0; }};
};

} // namespace shelltest
