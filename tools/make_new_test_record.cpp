// Writes the record of a new test, "ClsFil.cmf": every text field never
// stored (NUL characters), every number 0.
#include <QString>
#include <cstdio>
#include <memory>

#include "record/record_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_new_test_record FILE\n");
        return 2;
    }
    const auto fresh = std::make_unique<record::TestRecord>();
    if (!record::WriteTestRecord(*fresh, QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "make_new_test_record: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
