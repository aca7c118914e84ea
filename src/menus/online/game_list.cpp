/*
 * Cuts the plain-text list into games, line by line, until the text ends.
 */
#include "menus/online/game_list.h"

#include "menus/online/text_lines.h"

namespace game::QuorrGames {

std::vector<GameInfo> ParseGameList(std::string_view body) {
    TextLines lines(body);
    std::vector<GameInfo> games;
    while (true) {
        GameInfo game;
        for (std::string* field : {&game.gameTitle, &game.id, &game.imageUrl, &game.url}) {
            const auto line = lines.Next();
            // The text has ended inside a record: the part read so far is dropped and the whole
            // games before it are returned.
            if (!line) return games;
            *field = *line;
        }
        const auto end = lines.Next();
        // When the text ends right after a link, the game still counts, but as one that is not
        // available.
        if (end && !end->starts_with('*')) {
            game.isAvailable = true;
            game.buttonText = *end;
            // Skips the separator line, which only follows a button's text and never a "*".
            lines.Next();
        }
        games.push_back(std::move(game));
        if (!end) return games;
    }
}

}  // namespace game::QuorrGames
