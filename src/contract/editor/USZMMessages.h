#pragma once

// The private window messages of the contract-template widgets. A control
// never frees itself or its window from its own event: it posts one of these
// to itself and does the work when the message arrives.

// A repeat container deletes a row; the row travels as the message's object.
inline constexpr int CM_SZM_DELETE_ROW = 0x828E;
// An address field opens its editor after it got the focus.
inline constexpr int CM_SZM_OPEN_ADDRESS_EDITOR = 0x81D2;
// A name selector's result list was entered.
inline constexpr int CM_NAME_LIST_ENTERED = 0x926;
