// The speaker's samples between the game and the audio output: the game
// hands them over each time it idles, the output takes them at its own
// pace. Playing starts once `startSamples` are queued (the cushion that
// covers the gap between two idles), goes back to waiting when the queue
// runs dry (the game clock stands still: silence), and drops the oldest
// samples beyond `mostSamples`, so the sound never lags the game further.
// Used by the audio worklet and, where there is none, by the page itself.
"use strict";

class SpeakerQueue {
  constructor(startSamples, mostSamples) {
    this.startSamples = startSamples;
    this.mostSamples = mostSamples;
    this.chunks = []; // Float32Arrays, oldest first
    this.head = 0; // samples of the first chunk already played
    this.queued = 0; // samples waiting
    this.playing = false; // the cushion has been reached
  }

  push(chunk) {
    this.chunks.push(chunk);
    this.queued += chunk.length;
    while (this.queued - (this.chunks[0].length - this.head) >= this.mostSamples) {
      this.queued -= this.chunks[0].length - this.head;
      this.chunks.shift();
      this.head = 0;
    }
  }

  // Forgets the samples waiting: the next ones wait for the cushion again.
  clear() {
    this.chunks = [];
    this.head = 0;
    this.queued = 0;
    this.playing = false;
  }

  // Fills `out` with the next samples, or silence.
  pull(out) {
    if (!this.playing && this.queued >= this.startSamples) this.playing = true;
    let filled = 0;
    while (this.playing && filled < out.length && this.chunks.length > 0) {
      const first = this.chunks[0];
      const count = Math.min(out.length - filled, first.length - this.head);
      out.set(first.subarray(this.head, this.head + count), filled);
      filled += count;
      this.head += count;
      this.queued -= count;
      if (this.head === first.length) {
        this.chunks.shift();
        this.head = 0;
      }
    }
    if (filled < out.length) this.playing = false;
    out.fill(0, filled);
  }
}

globalThis.SpeakerQueue = SpeakerQueue;
