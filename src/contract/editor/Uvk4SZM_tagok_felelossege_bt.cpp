/*
 * Picks the Bt's liability text for the shared fixed-text stripe.
 */
#include "Uvk4SZM_tagok_felelossege_bt.h"

TvkSZM_tagok_felelossege_bt::TvkSZM_tagok_felelossege_bt(QWidget *Parent) : TvkSZMFixedTextStripe(ftTagokFelelosségeBt, Parent) {}
