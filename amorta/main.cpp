// The Amorta automation server: loan payments, payment dates and schedules.

#include <cstdio>

int main(int, char**)
{
    std::puts("usage: amorta [/Embedding | /Automation | /Reg]");
    return 0;
}
