// The manual page.
#pragma once

// Prints the page and ends the program with status 1. The page is highlighted for a terminal unless
// the environment variable OS is set.
[[noreturn]] void Usage();
