// Friends and mail: the friend lists as the requests changed them, the mailbox and the rewards
// its mails carry, which join the player.
"use strict";

const { GOLD_CAP, asOfNow } = require("../shared");

// The league ticket, a reward item the PvP record counts.
const LEAGUE_TICKET = 809001;

module.exports = function friends(s) {
  const { boxAdds, friendChanges, keysOf, mailboxes, players, refusal, replies } = s;

  // The friends menu: "load/friendlist" (an empty body) answers the "friends" fixture of
  // replies.json (friends at each favourite state, one of them new); "friend/favorite" takes
  // {"friend": {"<decimal id>": "0" or "1"}} and "pvp/party/get_party_list" answers the PvP
  // parties and an empty rank record; "friend/idsearch" ({"friend": {"usrId": a decimal id
  // text}}) answers the player of the "friends" fixture's "players" with that id, else result
  // code 35. Refusals (25, 45, 46) come from the stdin "result" command. Null for other paths.
  function friendsReply(entry, body, userId, servertime) {
    const api = entry.api;
    if (api === "load/friendlist") {
      const friendlist = friendsOf(entry.userId, friendFixture(), servertime);
      return { body: { result_code: 1, servertime, friendlist } };
    }
    if (api === "friend/favorite") {
      const friend = body.friend;
      const ids = friend && typeof friend === "object" ? Object.keys(friend) : [];
      if (ids.length !== 1 || !/^[0-9]+$/.test(ids[0]) || (friend[ids[0]] !== "0" && friend[ids[0]] !== "1")) {
        return refusal(entry, 400, 0, "friend is not one decimal id with \"0\" or \"1\"");
      }
      return { body: { result_code: 1, servertime } };
    }
    if (api === "friend/idsearch") {
      const friend = body.friend;
      if (!friend || typeof friend !== "object" || typeof friend.usrId !== "string" || !/^[0-9]+$/.test(friend.usrId)) {
        return refusal(entry, 400, 0, "friend usrId is not a decimal id");
      }
      const players = ((replies && replies.friends) || {}).players || {};
      const found = players[String(Number(friend.usrId))];
      return found ? { body: { result_code: 1, servertime, friend: found } } : { body: { result_code: 35, servertime } };
    }
    if (api === "pvp/party/get_party_list") {
      return { body: { result_code: 1, servertime, pvp_party_info: (replies && replies.pvp_party_info) || {},
                       pvp_user_info: {} } };
    }
    return null;
  }

  // The mailbox, per player: "load/maillist" ({"count": 200}) answers the mails of the "mails"
  // fixture of replies.json (notices with each reward kind, a protected notice, a letter and a
  // friend request) or, after the stdin command {"cmd":"mails","count":N}, N generated read
  // letters; the friend list comes along. "friend/readmail" marks the mail read and carries the
  // fixture reward of an unread notice, granted once (a reading sent again gets its first answer,
  // as every request does; a later reading carries none); "friend/protect" (2 protects, 1 releases),
  // "friend/deletemail", "friend/rewardlist", "friend/receive_all_mail" ({"mail": {"mail_id":
  // [ids]}}), "friend/reply" ({"friend": {"usrId": n, "reply": "1" or "2"}}) and
  // "friend/sendmail" ({"mail": {"usrId": n, "message": text}}) check their bodies. Refusals
  // (25, 42, 45) come from the stdin "result" command. Null for other paths.

  function mailboxOf(userId) {
    if (!mailboxes.has(userId)) {
      const fixture = (replies && replies.mails) || {};
      let mails = fixture.maillist || {};
      if (s.generatedMails > 0) {
        mails = {};
        for (let i = 0; i < s.generatedMails; i++) {
          mails[String(500000 + i)] = { type: 1, text: "Notice " + i, time: 1767200000, mail_id: String(500000 + i),
            newmail: 0, reward: 0, protect: 0 };
        }
      }
      mails = asOfNow(mails, players.now(), FRIEND_TIMES);
      // "told": the unread mails the client last heard of (the home load's count, the list).
      mailboxes.set(userId, { mails, rewarded: new Set(), rewards: {}, told: new Set() });
    }
    return mailboxes.get(userId);
  }
  function mailIds(body) {
    const mail = body.mail;
    const ids = mail && typeof mail === "object" ? mail.mail_id : null;
    return Array.isArray(ids) && ids.length && ids.every((id) => typeof id === "string") ? ids : null;
  }
  // A mail's reward joins the player's state: gold, friend points, free gems ("coin"), the quest
  // tickets of a "quest_ticket" of more than one member (as the client reads it), and the
  // monsters, items and maps it carries join the box.
  function grantMailReward(userId, reward) {
    const player = players.of(userId);
    const ticket = reward.quest_ticket;
    if (ticket && typeof ticket === "object" && Object.keys(ticket).length > 1) {
      players.addTickets(userId, typeof ticket.serial_id === "string" ? ticket.serial_id : "", ticket.count);
    }
    if (Number.isInteger(reward.gold)) player.coin = Math.min(GOLD_CAP, player.coin + Math.max(0, reward.gold));
    if (Number.isInteger(reward.friendpt)) player.friendPt = Math.min(10000, player.friendPt + Math.max(0, reward.friendpt));
    if (Number.isInteger(reward.coin)) player.gems.free += Math.max(0, reward.coin);
    const added = boxAddsOf(userId);
    for (const [from, to] of [["monster", "monster"], ["item", "item"], ["magic_map", "magicmap"]]) {
      if (!reward[from] || typeof reward[from] !== "object") continue;
      const records = JSON.parse(JSON.stringify(reward[from]));
      // A mail names monster and map kinds as texts; the box holds them as numbers, as a load reads them.
      if (to !== "item") {
        for (const record of Object.values(records)) {
          if (record && typeof record === "object" && "serialid" in record) record.serialid = Number(record.serialid) || 0;
        }
      }
      // The client keeps a map under its inventory id in decimal ("51", not "0051"), as a load's maps are keyed.
      const keyed = to === "magicmap"
        ? Object.fromEntries(Object.entries(records).map(([id, r]) => [/^[0-9]+$/.test(id) ? String(Number(id)) : id, r]))
        : records;
      Object.assign(added[to], keyed);
    }
  }
  function boxAddsOf(userId) {
    if (!boxAdds.has(userId)) boxAdds.set(userId, { monster: {}, item: {}, magicmap: {} });
    return boxAdds.get(userId);
  }

  // A new monster's inventory id: past every id the player's box has held, so that an id sold or
  // used up is never handed out again.
  // A reward of any kind joins the player: the currencies (1 gold, 2 friend points, 3 and 6 free
  // gems) "num" of them, 4 monsters of kind "id" and 7 maps of serial "id" ("num" of them, at
  // least one), 8 map keys of serial "id", 9 league tickets (item 809001).
  function grantReward(userId, kind, id, num, servertime) {
    if (players.grant(userId, kind, num)) return;
    const count = Math.max(1, Number.isInteger(num) ? num : 1);
    if (kind === 4 && Number.isInteger(Number(id)) && Number(id) > 0) {
      for (let i = 0; i < count; i++) s.addMonster(userId, id, servertime);
    } else if (kind === 7) {
      s.newMaps(count, [Number(id)], servertime);
    } else if (kind === 8) {
      const key = userId + ":" + id;
      keysOf.set(key, (keysOf.get(key) || 0) + count);
    } else if (kind === 9 && Number(id) === LEAGUE_TICKET) {
      players.of(userId).pvp.tickets += count;
    }
  }

  // The player's friends: a friend list of the fixtures less the friends deleted, with the
  // requests accepted.
  function friendChangesOf(userId) {
    if (!friendChanges.has(userId)) friendChanges.set(userId, { removed: new Set(), added: {} });
    return friendChanges.get(userId);
  }
  function befriend(userId, record) {
    const changes = friendChangesOf(userId);
    changes.removed.delete(String(record.usrId));
    changes.added[String(record.usrId)] = record;
  }
  function unfriend(userId, friendId) {
    const changes = friendChangesOf(userId);
    changes.removed.add(String(friendId));
    delete changes.added[String(friendId)];
  }
  // The friend and mail fixtures' times ("friend_active", a mail's "time"), moved to the server's clock.
  const FRIEND_TIMES = ["friend_active", "time"];
  const friendFixture = () => ((replies && replies.friends) || {}).friendlist || {};
  // The fixture's friends the player still has, as of the answer's time when it is given, and
  // those the player added.
  function friendsOf(userId, list, servertime) {
    const changes = friendChangesOf(userId);
    const kept = Object.fromEntries(Object.entries(list || {}).filter(([id]) => !changes.removed.has(id)));
    return Object.assign(servertime === undefined ? kept : asOfNow(kept, servertime, FRIEND_TIMES), changes.added);
  }

  // The home load's counts of the mailbox: its unread mails, and of those the friend requests.
  function newCounts(userId) {
    const unread = tellUnread(userId);
    return { newmail_count: unread.length, newfriend_count: unread.filter((m) => m.type === 3).length };
  }
  // The unread mails, which the client hears of now.
  function tellUnread(userId) {
    const box = mailboxOf(userId);
    const unread = Object.values(box.mails).filter((m) => m && m.newmail === 1);
    box.told = new Set(unread.map((m) => String(m.mail_id)));
    return unread;
  }
  // How many of the unread mails the client last heard of are unread still.
  function toldUnread(userId) {
    const box = mailboxOf(userId);
    return [...(box.told || [])].filter((id) => box.mails[id] && box.mails[id].newmail === 1).length;
  }

  // A notice with a reward that the server itself sends (a draw's bonus), unread. Its id (from
  // 900001) sorts after the fixture's mails, and the client lists a mailbox in id order, so it
  // comes last.
  function sendRewardMail(userId, text, reward, servertime) {
    const box = mailboxOf(userId);
    const id = String(900000 + ++s.sentMails);
    box.mails[id] = { type: 1, mail_id: id, time: servertime, newmail: 1, reward: 1, protect: 0, text };
    box.rewards[id] = reward;
  }

  function mailReply(entry, body, userId, servertime) {
    const api = entry.api;
    const rewards = Object.assign({}, ((replies && replies.mails) || {}).rewards, mailboxOf(entry.userId).rewards);
    const friends = friendFixture();
    if (api === "load/maillist") {
      if (body.count !== 200) return refusal(entry, 400, 0, "count is not 200");
      const box = mailboxOf(entry.userId);
      tellUnread(entry.userId);
      return { body: { result_code: 1, servertime, count: Object.keys(box.mails).length, maillist: box.mails,
                       friendlist: friendsOf(entry.userId, friends, servertime) } };
    }
    if (api === "friend/readmail" || api === "friend/protect") {
      const mail = body.mail;
      const id = mail && typeof mail === "object" ? mail.mail_id : null;
      const box = mailboxOf(entry.userId);
      if (typeof id !== "string" || !box.mails[id]) return refusal(entry, 400, 0, "mail_id is not a mail");
      if (api === "friend/protect") {
        if (mail.protect !== 1 && mail.protect !== 2) return refusal(entry, 400, 0, "protect is not 1 or 2");
        box.mails[id].protect = mail.protect === 2 ? 1 : 0;
        return { body: { result_code: 1, servertime } };
      }
      const first = box.mails[id].newmail === 1 && !box.rewarded.has(id);
      box.mails[id].newmail = 0;
      box.rewarded.add(id);
      const reply = { result_code: 1, servertime };
      if (first && box.mails[id].reward && rewards[id]) {
        reply.reward = rewards[id];
        grantMailReward(entry.userId, rewards[id]);
      }
      return { body: reply };
    }
    if (api === "friend/deletemail" || api === "friend/rewardlist" || api === "friend/receive_all_mail") {
      const ids = mailIds(body);
      const box = mailboxOf(entry.userId);
      if (!ids || !ids.every((id) => box.mails[id])) return refusal(entry, 400, 0, "mail_id is not a list of mails");
      if (api === "friend/deletemail") {
        ids.forEach((id) => delete box.mails[id]);
        return { body: { result_code: 1, servertime } };
      }
      const given = {};
      for (const id of ids) {
        given[id] = box.mails[id].reward && !box.rewarded.has(id) && rewards[id] ? rewards[id] : {};
        if (api === "friend/receive_all_mail") {
          box.mails[id].newmail = 0;
          box.rewarded.add(id);
          grantMailReward(entry.userId, given[id]);
        }
      }
      return { body: { result_code: 1, servertime, rewards: given } };
    }
    if (api === "friend/reply") {
      const friend = body.friend;
      if (!friend || typeof friend !== "object" || !Number.isInteger(friend.usrId) ||
          (friend.reply !== "1" && friend.reply !== "2")) {
        return refusal(entry, 400, 0, "friend is not a usrId with reply \"1\" or \"2\"");
      }
      const box = mailboxOf(entry.userId);
      for (const id of Object.keys(box.mails)) {
        const m = box.mails[id];
        if (m.type !== 3 || !m.user || m.user.usrId !== friend.usrId) continue;
        if (friend.reply === "1") befriend(entry.userId, Object.assign({}, m.user, { friend: 1, newfriend: 1 }));
        delete box.mails[id];
      }
      return { body: { result_code: 1, servertime } };
    }
    if (api === "friend/sendmail") {
      const mail = body.mail;
      if (!mail || typeof mail !== "object" || !Number.isInteger(mail.usrId) || typeof mail.message !== "string" ||
          mail.message.includes("=")) {
        return refusal(entry, 400, 0, "mail is not a usrId with a message without \"=\"");
      }
      return { body: { result_code: 1, servertime } };
    }
    return null;
  }

  function friendDeleteReply(entry, body, userId, servertime) {
    const friend = body.friend;
    if (!friend || typeof friend !== "object" || !Number.isInteger(friend.usrId)) {
      return refusal(entry, 400, 0, "friend usrId is not a number");
    }
    unfriend(userId, friend.usrId);
    return { body: { result_code: 1, servertime } };
  }

  Object.assign(s, { boxAddsOf, sendRewardMail, grantReward, friendFixture, friendsOf, toldUnread, newCounts });
  return {
    "friend/delete": friendDeleteReply,
    "pvp/party/get_party_list": friendsReply,
    "load/friendlist": friendsReply,
    "friend/favorite": friendsReply,
    "friend/idsearch": friendsReply,
    "load/maillist": mailReply,
    "friend/readmail": mailReply,
    "friend/protect": mailReply,
    "friend/deletemail": mailReply,
    "friend/rewardlist": mailReply,
    "friend/receive_all_mail": mailReply,
    "friend/reply": mailReply,
    "friend/sendmail": mailReply,
  };
};
