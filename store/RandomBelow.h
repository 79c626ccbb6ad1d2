#pragma once
// A pseudo-random integer from 0 to n - 1 from the runtime generator:
// next value (0 to 32767) times n, divided by 32768. For n above 32768 only
// every (n / 32768)-th value can come up.
int RandomBelow(int n);
