/*
 * Passes the parent on to the memo and adds no state.
 */
#include "Uvk4MemoWithList.h"

TvkMemoWithList::TvkMemoWithList(QWidget *Parent) : TvkMemo(Parent) {}
