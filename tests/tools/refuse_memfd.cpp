// Runs a program with memfd_create refused (EPERM), as a system whose
// policy forbids in-memory files does. korvex is linked statically, so a
// seccomp filter, inherited across exec, stands in for such a policy.
// Usage: refuse_memfd PROGRAM [ARGUMENT...]
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>

namespace korvex {
namespace {

#if defined(__x86_64__)
constexpr unsigned OWN_ARCHITECTURE = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned OWN_ARCHITECTURE = AUDIT_ARCH_AARCH64;
#else
#error "refuse_memfd: no seccomp architecture for this machine"
#endif

/// Installs the filter: memfd_create fails with EPERM, every other call runs.
bool refuseMemfd() {
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, OWN_ARCHITECTURE, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),  // another architecture's calls: not ours to judge
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_memfd_create, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]), program};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

int refuseMemfdMain(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: refuse_memfd PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    if (!refuseMemfd()) {
        std::perror("refuse_memfd: seccomp");
        return 2;
    }
    execv(argv[1], argv + 1);
    std::perror("refuse_memfd: exec");
    return 127;
}

}  // namespace
}  // namespace korvex

int main(int argc, char** argv) {
    return korvex::refuseMemfdMain(argc, argv);
}
