/*
 * Compares two answers already turned into text; a mismatch is written to stderr before
 * std::abort, which runs no destructors or atexit handlers.
 */
#include "model/manager/LinksetsShadowCheck.h"

#include <cstdio>
#include <cstdlib>

void LinksetsShadowCheck::ExpectSame(const char* question, const std::string& about, const std::string& indexed,
                                     const std::string& plain) {
  if (indexed == plain) return;
  std::fprintf(stderr, "Linksets: the index answers %s %s with \"%s\", the search of the lists with \"%s\"\n",
               question, about.c_str(), indexed.c_str(), plain.c_str());
  std::abort();
}
