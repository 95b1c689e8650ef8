/*
 * Passes ftTarsasagMegszuneseBtKkt to the fixed-text base, which does the rest.
 */
#include "Uvk4SZM_tarsasag_megszunese_bt_kkt.h"

TvkSZM_tarsasag_megszunese_bt_kkt::TvkSZM_tarsasag_megszunese_bt_kkt(QWidget *Parent) : TvkSZMFixedTextStripe(ftTarsasagMegszuneseBtKkt, Parent) {}
