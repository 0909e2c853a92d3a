// The rescuer-account form's texts.
#include "data/account_form_texts.hpp"

namespace qm::data {

// Supplies the account form's fixed wording as one shared table that the pages read by member
// name. The table is built once inside the function and handed out by reference, so a caller
// neither frees it nor needs a copy. The wording is in one language, which is why no language
// argument is taken.
const TextosFormulario& account_form_texts() {
  // The strings fill the struct by position, and each member is a plain const char*, so swapping
  // two lines still compiles and puts the wrong text on a page. Insert a new text at the same
  // place here and in the struct. Neighbouring literals with no comma between them join into one
  // string: the advantages, with # between their items, rely on this, while a comma lost elsewhere
  // would shift every later text by one member and leave the last pointer null.
  static const TextosFormulario t{
      "Sign in at the web site",
      "Rescuer Account linking",
      "Obtain a Protection Star",
      "Terms of Service and Privacy",
      "Sign up at the web site",
      "Link your game to a Rescuer Account at the Rescue Center's web site.",
      "- Show your creatures and your figures on the web site.#- Send creatures to your friends or fight their "
      "team.#- Connect to the Rescue Center's future games.",
      "Rescuer Accounts are free. The first game you link gets a Protection Star, which makes one creature "
      "immortal.",
      "User or email",
      "Password",
      "Sign in",
      "Better not",
      "I forgot my password",
      "Create your Rescuer Account for free!",
      "To create an account you must read and agree to the Terms of Service and the Privacy Policy, and be 12 "
      "years old or older.",
      "I agree",
      "Cancel",
      "Terms of Service",
      "Privacy Policy",
      "Rescuer ID",
      "E-mail address",
      "Alphanumeric_ (4-16 char.)",
      "Min. 6 characters",
      "e-mail",
      "Next",
      "Display name",
      "Letters and spaces (3-16 char.)",
      "Choose a public nickname. Better not use your full name: offensive names may suspend the account.",
      "User name / nickname",
      "Finish",
      "Congratulations! You created and linked your Rescuer ID account successfully. Let's play!",
      "OK",
      "Another player is using the same Rescuer ID or the e-mail address is already registered.",
      "Some values are not valid. Try again.",
      "The Rescue Center is under maintenance. We'll be back soon! Sorry for the inconveniences.",
      "An unknown error occurred. Please, try again later.",
  };
  // The reference stays valid after the return because t is static.
  return t;
}

}  // namespace qm::data
