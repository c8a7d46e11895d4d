// The データの大きさ tab's measuring, off the page's thread: a million keys take seconds, and
// the page stays answerable meanwhile. It runs the lesson's own measurement (web/bridge.cpp:
// Sizes) one size per message and answers with that size's row and every sentence so far.

interface SizesModule {
    Sizes: new () => { measure(keys: number): [string, string[][]] | null; sentences(): string[] };
}
// The worker's own globals (the script shares the page's type checking, not its scope).
const scope = self as unknown as {
    importScripts(...urls: string[]): void;
    createQuorvane(): Promise<SizesModule>;
    onmessage: ((event: MessageEvent<number>) => void) | null;
    postMessage(message: unknown): void;
};
scope.importScripts('quorvane.js');
const ready = scope.createQuorvane().then((module) => new module.Sizes());
scope.onmessage = (event) => {
    void ready.then((sizes) => {
        scope.postMessage({ row: sizes.measure(event.data), sentences: sizes.sentences() });
    });
};
