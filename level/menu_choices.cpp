/*
 * Defines the shared choices with their values at app start, before the menu changes them.
 */
#include "level/menu_choices.h"

namespace rc {

int MenuChoices::tempGunNumber = 1;
int MenuChoices::current_character = 0;
int MenuChoices::videoNumber = 0;
bool MenuChoices::Ismainselectload = false;
int MenuChoices::bulletNumber = 0;
bool MenuChoices::gift_Collected = false;

}  // namespace rc
