#pragma once

// A memo under its own class name, so that pages can tell these fields apart;
// it behaves exactly like the memo.

#include "Uvk4Memo.h"

class TvkMemoWithList : public TvkMemo
{
public:
    explicit TvkMemoWithList(QWidget *Parent = nullptr);
};
