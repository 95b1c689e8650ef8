/*
 * Passes ftJogviszonyMegszunese to the fixed-text base and adds no behaviour.
 */
#include "Uvk4SZM_tagsagi_viszony_megszunese.h"

TvkSZM_jogviszony_megszunese::TvkSZM_jogviszony_megszunese(QWidget *Parent) : TvkSZMFixedTextStripe(ftJogviszonyMegszunese, Parent) {}
