// The quests' and areas' progress states of a player ("quests", "areas" of a save) as the client
// writes them from what the server answers, kept as an overlay over the save fixture's records:
// a settlement that was not escaped clears its quest and releases what the clear opens, a
// departure counts its newly opened area and quest as seen, and the finished step animations
// mark their areas. States: 0 none, 1 opened and seen, 2 cleared, 9 newly opened.
"use strict";

const NONE = 0;
const SEEN = 1;
const CLEARED = 2;
const NEW = 9;
const NO_QUEST = 99999999;

const int = (v, fallback = 0) => (Number.isInteger(v) ? v : fallback);
const firstDigitOne = (id) => id - (id % 10) + 1;

function createProgress(master) {
  const scenario = () => (master && master.scenario) || {};
  const questData = () => scenario().quest_data || {};
  const areaData = () => scenario().area_data || {};
  const questsOfArea = (areaId) =>
    Object.entries(questData()).map(([id, q]) => [Number(id), q])
      .filter(([id, q]) => id !== NO_QUEST && q && Number(q.area_id) === areaId).map(([id]) => id);

  // The player's records: the overlay's, else the base save's.
  function view(overlay, base) {
    const from = (section, id) => {
      const mine = overlay[section][String(id)];
      if (mine) return mine;
      const theirs = ((base || {})[section] || {})[String(id)];
      return theirs && typeof theirs === "object" ? theirs : null;
    };
    const write = (section, id, record) => { overlay[section][String(id)] = record; };
    return {
      quest: (id) => from("quests", id),
      area: (id) => from("areas", id),
      questState: (id) => { const q = from("quests", id); return q ? int(Number(q.state), NONE) : -1; },
      setQuest: (id, fields) => write("quests", id, Object.assign(
        { state: NONE, cnt: 0, stepAnime: 0, missionState: "" }, from("quests", id), fields)),
      setArea: (id, fields) => write("areas", id, Object.assign({ state: -1, stepAnime: 0, cnt: 0 }, from("areas", id), fields)),
      newQuest: (id, state) => write("quests", id, { state, cnt: 0, stepAnime: 0, missionState: "" }),
      newArea: (id, state) => write("areas", id, { state, stepAnime: 0, cnt: 0 }),
    };
  }

  // A quest's clear: the quest (its first-digit-one form) cleared, its area cleared when it was
  // the area's last, and the quest its record opens (in another area with that area) released;
  // in areas 401..415 a completed area releases the next. Nothing for a quest cleared before.
  function clear(overlay, base, questId, areaId) {
    const v = view(overlay, base);
    const id = questId % 10 === 1 ? questId : firstDigitOne(questId);
    const quest = questData()[String(id)] || {};
    if (v.questState(id) !== CLEARED) {
      const uncleared = questsOfArea(areaId).filter((q) => v.questState(q) !== CLEARED);
      if (uncleared.length === 1 && uncleared[0] === id) v.setArea(int(quest.area_id), { state: CLEARED });
      v.setQuest(id, { state: CLEARED });
      if (id === 10010301) {
        v.newArea(401, NEW);
        for (const q of [44010101, 44010201, 44010301]) v.newQuest(q, NEW);
      }
      const opens = int(quest.open_quest_id);
      if (opens > 0) {
        const next = questData()[String(opens)] || {};
        if (int(next.area_id) === int(quest.area_id)) v.newQuest(opens, NONE);
        else {
          v.newArea(int(next.area_id), NONE);
          v.newQuest(opens, NEW);
        }
      }
    }
    const own = questData()[String(questId)] || questData()[String(firstDigitOne(questId))];
    const area = own ? int(own.area_id) : 0;
    if (area < 401 || area > 415 || !questsOfArea(area).every((q) => v.questState(q) === CLEARED)) return;
    if (!v.area(area + 1) && areaData()[String(area + 1)]) v.newArea(area + 1, NONE);
    for (const q of questsOfArea(area + 1)) if (v.questState(q) === -1) v.newQuest(q, NEW);
  }

  // A departure: its area and quest, when newly opened, count as seen.
  function depart(overlay, base, questId, areaId) {
    const v = view(overlay, base);
    const area = v.area(areaId);
    if (area && int(Number(area.state)) === NEW) v.setArea(areaId, { state: SEEN });
    if (v.questState(questId) === NEW) v.setQuest(questId, { state: SEEN });
  }

  // The areas whose step animation finished (area id texts): each marked, a new record newly opened.
  function stepAnime(overlay, base, areaIds) {
    const v = view(overlay, base);
    for (const id of areaIds) v.setArea(id, v.area(id) ? { stepAnime: 1 } : { state: NEW, cnt: 0, stepAnime: 1 });
  }

  // The save with the player's records over the base's.
  function applyTo(save, overlay) {
    if (!save || !overlay) return save;
    for (const section of ["quests", "areas"]) {
      if (Object.keys(overlay[section]).length) save[section] = Object.assign({}, save[section], overlay[section]);
    }
    return save;
  }

  return { clear, depart, stepAnime, applyTo };
}

module.exports = { createProgress };
