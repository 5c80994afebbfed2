/*
 * Maps a lane number from 1 to 4 to its ChartLane or to its word in section names; outside that
 * range lane() throws, while lane_word() gives an empty word.
 */
#include "songs/chart.h"

#include <stdexcept>

namespace lf::songs {

ChartLane& ChartNotes::lane(int number) {
    return const_cast<ChartLane&>(static_cast<const ChartNotes&>(*this).lane(number));
}

const ChartLane& ChartNotes::lane(int number) const {
    switch (number) {
        case 1:
            return verdes;
        case 2:
            return rojas;
        case 3:
            return azules;
        case 4:
            return amarillas;
    }
    throw std::out_of_range("no lane " + std::to_string(number));
}

const char* lane_word(int lane) {
    static constexpr const char* words[] = {"verdes", "rojas", "azules", "amarillas"};
    return lane >= 1 && lane <= kLaneCount ? words[lane - 1] : "";
}

}  // namespace lf::songs
