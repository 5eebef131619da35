/*
 * Builds a maze by growing walls inward from a walled border over open floor. makeMero gathers
 * every second border cell as a start, and makeMero_sub extends a wall from one start two cells at
 * a time, recursing as it goes. The grid and the list of starts are shared by reference through
 * the whole recursion, so a start taken at one depth is gone for all the others.
 */
#include <array>

#include "engine/error.h"
#include "engine/pick.h"
#include "foundation/my_work.h"

namespace quib {
namespace {

constexpr int WALL = 0;
constexpr int FLOOR = 1;
constexpr int SHUFFLE_EXCHANGES = 20;

int stepAlong(const std::array<int, 4>& steps, MyWork::Direction direction) {
    // A negative value turns into a huge index here, so the one comparison below rejects both
    // ends.
    const auto index = static_cast<std::size_t>(direction);
    if (index >= steps.size()) fail("{} is not a direction", static_cast<int>(direction));
    return steps[index];
}

// x is tested before grid[cell.x] is touched, so a cell outside the grid simply counts as not
// floor.
bool isFloor(const MyWork::Grid& grid, MyWork::TilePos cell) {
    return cell.x >= 0 && cell.x < std::ssize(grid) && cell.y >= 0 && cell.y < std::ssize(grid[cell.x]) &&
           grid[cell.x][cell.y] == FLOOR;
}

}  // namespace

int MyWork::Dir::x(Direction direction) {
    return stepAlong({0, -1, 0, 1}, direction);
}

int MyWork::Dir::y(Direction direction) {
    return stepAlong({1, 0, -1, 0}, direction);
}

MyWork::Grid MyWork::makeMero(int ww, int hh, Random& random) {
    if (ww <= 0 || hh <= 0) return {};
    Grid grid(static_cast<std::size_t>(ww));
    initJaggedArray(grid, hh);

    std::vector<TilePos> starts;
    for (int y = 0; y < hh; ++y) {
        for (int x = 0; x < ww; ++x) {
            const bool on_side = x == 0 || x == ww - 1;
            const bool on_end = y == 0 || y == hh - 1;
            grid[x][y] = on_side || on_end ? WALL : FLOOR;
            // With ww and hh odd, say 7 by 7, every start has even coordinates and two-cell steps
            // keep them even, so cells where both are odd stay floor.
            if ((on_side && y % 2 == 0) || (on_end && x % 2 == 0)) starts.emplace_back(x, y);
        }
    }
    while (!starts.empty()) makeMero_sub(takeAnyOf(starts, random), grid, starts, random);
    return grid;
}

void MyWork::makeMero_sub(TilePos cell, Grid& grid, std::vector<TilePos>& starts, Random& random) {
    std::array order{Direction::DOWN, Direction::LEFT, Direction::UP, Direction::RIGHT};
    for (int i = 0; i < SHUFFLE_EXCHANGES; ++i) {
        const int first = random.below(4);
        std::swap(order[first], order[random.below(4)]);
    }

    for (const Direction direction : order) {
        const TilePos between(cell.x, cell.y, direction);
        const TilePos target(between.x, between.y, direction);
        if (isFloor(grid, target)) {
            grid[target.x][target.y] = grid[between.x][between.y] = WALL;
            makeMero_sub(target, grid, starts, random);
            // The remaining directions carry on from the new end of the wall, not from where this
            // call began.
            cell = target;
        } else if (!starts.empty()) {
            makeMero_sub(takeAnyOf(starts, random), grid, starts, random);
        }
    }
}

}  // namespace quib
